#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace XLV
{
/** A vertical stack of panels, each under a header with its name, that share the height between them.
    Message thread only.
*/
class ConcertinaPanel : public juce::Component
{
public:
    /** The heights of the panels from the top down, headers included. */
    struct PanelSizes
    {
        struct Panel
        {
            int size;
            int minSize;
            int maxSize;
        };

        /** Spare height goes evenly to the open panels; missing height is taken from the last panels first. */
        PanelSizes fittedInto (int height) const;

        /** The panels above the resized one give way or fill in first, then those below it. */
        PanelSizes withResizedPanel (int index, int size, int height) const;

        std::vector<Panel> panels;
    };

    ConcertinaPanel();
    ~ConcertinaPanel() override;

    /** Adds a collapsed panel at the bottom. The component stays the caller's. */
    void addPanel (juce::Component& panel, int headerHeight, int maxBodyHeight);

    /** Asks for a height below the header. True if that changed the panel's size. */
    bool setPanelSize (juce::Component* panel, int bodyHeight);

    /** Expands the panel as far as it goes, or collapses it if it is there already. True if its size changed. */
    bool toggleExpanded (juce::Component* panel);

    juce::Component* getFirstPanel() const;

    /** -1 for a component that is not a panel. */
    int indexOfComp (juce::Component* panel) const;

    PanelSizes getFittedSizes() const;

    /** Both take one size for each panel. Only `setLayout` fits and remembers them. */
    void setLayout (const PanelSizes&);
    void applyLayout (const PanelSizes&, bool animate);

    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    class PanelHolder;

    PanelSizes currentSizes;
    std::vector<std::unique_ptr<PanelHolder>> holders;
    juce::ComponentAnimator animator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConcertinaPanel)
};
} // namespace XLV

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** A button that shows an arrow to the left or the right. Message thread only. */
class XLVArrowButton : public Button
{
public:
    enum ArrowStyle
    {
        chevron,
        filledTriangle
    };

    /** A style that is no `ArrowStyle` shows no arrow. */
    XLVArrowButton (const String& name, bool pointsRight, Colour, int style);

    void paintButton (Graphics&, bool highlighted, bool down) override;

    bool drawBackground = true;

private:
    void paintBackground (Graphics&, Colour buttonColour, bool highlighted, bool down) const;
    Rectangle<float> getArrowArea() const;

    int arrowStyle;
    Colour arrowColour;

    // In the unit square.
    Path arrowPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVArrowButton)
};
} // namespace juce

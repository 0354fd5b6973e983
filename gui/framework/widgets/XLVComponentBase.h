#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace juce
{
/** The base of panels and containers: it places children at design coordinates times a scale, which it hands down to
    the panels inside it. Message thread only.
*/
class XLVComponentBase : public Component
{
public:
    XLVComponentBase();

    /** Hands the scale down through every unbroken chain of panels. The caller stores this component's own `scale`
        first, and brings about the new layout afterwards.
    */
    virtual void setScale (float newScale);

    /** See `XLV::scaleBounds` for how the two forms round. */
    void setScaledBounds (Component* child, float x, float y, float width, float height) const;
    void setScaledBounds (Component* child, int x, int y, int width, int height) const;

    /** Sizes the child like a frame of its look-and-feel's filmstrip. */
    void setScaledBoundsFromFilmstrip (Component* child, float x, float y) const;

    /** Sizes the button like its current picture, or to nothing if it has none. */
    void setScaledBoundsFromImage (DrawableButton* button, float x, float y) const;

    /** The colour that shows this component's bounds while `debugPaintEnabled` is on. */
    void setDebugColour (Colour);

    void paint (Graphics&) override;

    bool debugPaintEnabled = false;
    float scale = 1.0f;

private:
    std::optional<Colour> debugColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVComponentBase)
};
} // namespace juce

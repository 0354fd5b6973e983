/*
 * Turns design coordinates into pixel bounds for children, all by way of this component's `scale`.
 * The filmstrip and image forms look up a size first and then take the floating-point path, which
 * rounds outwards: a frame 25 wide at x 0 and scale 1.5 becomes 38 pixels wide.
 */
#include "gui/framework/widgets/XLVComponentBase.h"

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/ScaledBounds.h"

namespace juce
{
XLVComponentBase::XLVComponentBase()
{
    setWantsKeyboardFocus (true);
}

void XLVComponentBase::setScale (float newScale)
{
    for (auto* child : getChildren())
    {
        // A panel that already has the new scale is skipped together with everything below it, so
        // a panel's `scale` must not be set apart from its descendants'.
        if (auto* panel = dynamic_cast<XLVComponentBase*> (child); panel != nullptr && panel->scale != newScale)
        {
            // Stored before the call, since `setScale` passes the number on but does not set it on
            // its own object.
            panel->scale = newScale;
            panel->setScale (newScale);
        }
    }
}

void XLVComponentBase::setScaledBounds (Component* child, float x, float y, float width, float height) const
{
    child->setBounds (XLV::scaleBounds (Rectangle<float> (x, y, width, height), scale));
}

void XLVComponentBase::setScaledBounds (Component* child, int x, int y, int width, int height) const
{
    child->setBounds (XLV::scaleBounds (Rectangle<int> (x, y, width, height), scale));
}

void XLVComponentBase::setScaledBoundsFromFilmstrip (Component* child, float x, float y) const
{
    setScaledBounds (child, x, y, (float) XLVLookAndFeel::findFrameWidth (child),
                     (float) XLVLookAndFeel::findFrameHeight (child));
}

void XLVComponentBase::setScaledBoundsFromImage (DrawableButton* button, float x, float y) const
{
    const auto* picture = button->getCurrentImage();
    const auto size = picture != nullptr ? picture->getLocalBounds().toFloat() : Rectangle<float>();
    setScaledBounds (button, x, y, size.getWidth(), size.getHeight());
}

void XLVComponentBase::setDebugColour (Colour colour)
{
    debugColour = colour;
}

void XLVComponentBase::paint (Graphics& g)
{
    // Needs both the switch and a colour; otherwise the component paints nothing of its own.
    if (! debugPaintEnabled || ! debugColour.has_value())
        return;

    g.fillAll (*debugColour);
    g.setColour (Colours::yellow);
    g.drawRect (getLocalBounds());
}
} // namespace juce

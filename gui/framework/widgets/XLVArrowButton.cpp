/*
 * Draws a button from an arrow outline that is built once, in the constructor, and stretched to
 * the button's present size at each paint. The layers go down in a fixed order: the optional
 * background, the arrow's shadow, then the arrow itself. Hover and press change only shades and
 * the shadow's radius, never the shape.
 */
#include "gui/framework/widgets/XLVArrowButton.h"

namespace juce
{
namespace
{
constexpr float cornerSize = 6.0f;
constexpr float outlineThickness = 1.0f;
constexpr float chevronThickness = 2.0f;
constexpr float triangleMargin = 6.0f;
constexpr uint8 shadowAlpha = 76;
constexpr int shadowRadius = 4;
constexpr int pressedShadowRadius = 2;

Path makeArrow (int style, bool pointsRight)
{
    Path arrow;

    // The empty path makes the later shadow and fill draw nothing.
    if (style != XLVArrowButton::chevron && style != XLVArrowButton::filledTriangle)
        return arrow;

    // Mirrors the shape through the x coordinates alone: pointing right, it runs from (0, 0) over
    // (1, 0.5) to (0, 1).
    const auto tipX = pointsRight ? 1.0f : 0.0f;
    arrow.startNewSubPath (1.0f - tipX, 0.0f);
    arrow.lineTo (tipX, 0.5f);
    arrow.lineTo (1.0f - tipX, 1.0f);

    // The chevron stays open because it is stroked; closing it would add a line down its back.
    if (style == XLVArrowButton::filledTriangle)
        arrow.closeSubPath();

    return arrow;
}
} // namespace

XLVArrowButton::XLVArrowButton (const String& name, bool pointsRight, Colour colour, int style)
    : Button (name), arrowStyle (style), arrowColour (colour), arrowPath (makeArrow (style, pointsRight))
{
}

void XLVArrowButton::paintButton (Graphics& g, bool highlighted, bool down)
{
    const auto buttonColour = getLookAndFeel().findColour (TextButton::buttonColourId);

    if (drawBackground)
        paintBackground (g, buttonColour, highlighted, down);

    const auto area = getArrowArea();
    // A copy, so that the member stays in the unit square for the next paint.
    auto arrow = arrowPath;
    // Scaling comes before moving, or the offset would be scaled too. On a button of 120 by 40 the
    // chevron's area is 30 by 20 at (40, 10), so a tip at (1, 0.5) lands on (70, 20).
    arrow.applyTransform (AffineTransform::scale (area.getWidth(), area.getHeight()).translated (area.getPosition()));

    DropShadow (buttonColour.withAlpha (shadowAlpha), down ? pressedShadowRadius : shadowRadius, {})
        .drawForPath (g, arrow);

    g.setColour (arrowColour);

    if (arrowStyle == chevron)
        g.strokePath (arrow, PathStrokeType (chevronThickness));
    else
        g.fillPath (arrow);
}

void XLVArrowButton::paintBackground (Graphics& g, Colour buttonColour, bool highlighted, bool down) const
{
    // The shades of JUCE's text buttons, so that the two match side by side.
    auto fill = buttonColour.withMultipliedSaturation (hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f);

    // A press wins over a hover when both hold.
    if (down || highlighted)
        fill = fill.contrasting (down ? 0.2f : 0.05f);

    // A stroke is centred on its path, so half its thickness inwards keeps the whole outline
    // inside the bounds.
    const auto bounds = getLocalBounds().toFloat().reduced (outlineThickness / 2.0f);
    // A side joined to a neighbouring button gets square corners, so that the two meet without a
    // gap.
    const auto roundLeft = ! isConnectedOnLeft();
    const auto roundRight = ! isConnectedOnRight();

    Path shape;
    shape.addRoundedRectangle (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), cornerSize,
                               cornerSize, roundLeft, roundRight, roundLeft, roundRight);

    g.setColour (fill);
    g.fillPath (shape);
    g.setColour (findColour (ComboBox::outlineColourId));
    g.strokePath (shape, PathStrokeType (outlineThickness));
}

Rectangle<float> XLVArrowButton::getArrowArea() const
{
    const auto bounds = getLocalBounds().toFloat();

    if (arrowStyle == filledTriangle)
        return bounds.reduced (triangleMargin);

    return { bounds.getWidth() / 3.0f, bounds.getHeight() / 4.0f, bounds.getWidth() / 4.0f, bounds.getHeight() / 2.0f };
}
} // namespace juce

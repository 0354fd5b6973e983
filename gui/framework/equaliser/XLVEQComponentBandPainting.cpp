/*
 * Draws what belongs to the bands: the summed response line, and for each enabled band its fill,
 * curve, handle, badge and selection marker. drawBands sets the order and calls the smaller
 * painters, which read the paths, colours and flags stored in the component and change none of
 * them. Positions come from getHandlePosition, and paths go through `rounded` before they are
 * filled or stroked, apart from the ready-made ellipses. Sizes are mostly fractions of the width,
 * so the picture scales with the component.
 */
#include "gui/framework/equaliser/XLVEQComponent.h"

#include <utility>

namespace
{
// These two stay fixed in pixels while the component is resized, unlike the fractions further
// down.
constexpr float cornerRadiusPixels = 10.0f;
constexpr float bandNumberFontHeight = 12.0f;

constexpr float activeCurveAlpha = 0.3f;
constexpr float inactiveCurveAlpha = 0.1f;
constexpr float selectedFillAlpha = 0.2f;
constexpr float passGradientAlpha = 0.8f;
constexpr float outerDiscAlpha = 0.5f;
constexpr float iconAlpha = 0.6f;
constexpr float innerDiscProportion = 0.6f;
constexpr float badgeBrightening = 0.4f;
const juce::Colour gradientFillColour { 0xffe3a578 };

// Fractions of the width.
constexpr float lineThickness = 0.0016f;
constexpr float responseCornerRadius = 0.008f;
// At a width of 1000 and a font scale of 1 the outer disc is 17 pixels wide and the inner one
// 10.2.
constexpr float handleDiameter = 0.017f;
constexpr float markerDiameter = 0.01f;
constexpr float curvePointDiameter = 0.01f;
constexpr float iconSize = 0.014f;
constexpr float iconRise = 0.024f;
constexpr float badgeUnit = 0.00078f;

struct ResponseStroke
{
    float thicknessPerWidth, alpha;
};

/** Ever narrower and stronger, which softens the line's edge. */
constexpr ResponseStroke responseStrokes[] { { 0.0023f, 0.3f }, { 0.0016f, 0.7f }, { 0.0008f, 1.0f } };

juce::Rectangle<float> squareAround (juce::Point<float> centre, float size)
{
    return juce::Rectangle<float> (size, size).withCentre (centre);
}

// The list must hold at least one point, because the first is read unchecked. The line is left
// open, so it suits stroking rather than filling.
juce::Path createPolyline (std::initializer_list<juce::Point<float>> points)
{
    juce::Path line;
    line.startNewSubPath (*points.begin());

    for (auto point = points.begin() + 1; point != points.end(); ++point)
        line.lineTo (*point);

    return line;
}

/** A sketch of the type's response in a 20 by 20 box. */
juce::Path createResponseSketch (int type)
{
    // The y axis points down, so 2 is the high end of the sketch and 18 the low end: a high-pass
    // climbs from 18 to 2 and stays there.
    switch (type)
    {
        case XLVEQComponent::highPass:
            return createPolyline ({ { 0, 18 }, { 10, 2 }, { 20, 2 } });
        case XLVEQComponent::lowShelf:
            return createPolyline ({ { 0, 2 }, { 7, 2 }, { 13, 18 }, { 20, 18 } });
        case XLVEQComponent::highShelf:
            return createPolyline ({ { 0, 18 }, { 7, 18 }, { 13, 2 }, { 20, 2 } });
        case XLVEQComponent::lowPass:
            return createPolyline ({ { 20, 18 }, { 10, 2 }, { 0, 2 } });
        // Peak lands here, and so does any other number, since the type is a plain int.
        default:
            return createPolyline ({ { 0, 18 }, { 3, 18 }, { 8, 2 }, { 12, 2 }, { 17, 18 }, { 20, 18 } });
    }
}

juce::Path createBadgeArcs (int badge, juce::Point<float> handle, float unit)
{
    // With a unit of 0.78 pixels, at a width of 1000, the arcs are centred 9.75 pixels from the
    // handle, just outside the 8.5 pixel radius of its disc.
    const auto distance = 12.5f * unit, depth = 2.5f * unit, halfLength = 10.0f * unit;
    juce::Path arcs;

    // Angles run clockwise from twelve o'clock, and each arc covers half a turn. A start of 1 goes
    // from the bottom through the left to the top, so it bulges left; 2 bulges right, 1.5 up and
    // 2.5 down. Each arc opens a new sub-path, which keeps a pair from being joined by a line.
    const auto addHalfEllipse = [&] (float dx, float dy, float radiusX, float radiusY, float startInHalfTurns)
    {
        constexpr auto pi = juce::MathConstants<float>::pi;
        arcs.addCentredArc (handle.x + dx, handle.y + dy, radiusX, radiusY, 0.0f, startInHalfTurns * pi,
                            (startInHalfTurns + 1.0f) * pi, true);
    };

    if (badge == XLVEQComponent::leftBadge || badge == XLVEQComponent::leftAndRightBadge)
        addHalfEllipse (-distance, 0.0f, depth, halfLength, 1.0f);

    if (badge == XLVEQComponent::rightBadge || badge == XLVEQComponent::leftAndRightBadge)
        addHalfEllipse (distance, 0.0f, depth, halfLength, 2.0f);

    if (badge == XLVEQComponent::aboveAndBelowBadge)
    {
        addHalfEllipse (0.0f, -distance, halfLength, depth, 1.5f);
        addHalfEllipse (0.0f, distance, halfLength, depth, 2.5f);
    }

    return arcs;
}
} // namespace

juce::PathStrokeType XLVEQComponent::roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

juce::Path XLVEQComponent::rounded (const juce::Path& path, float cornerRadius) const
{
    // One switch governs the rounding here, so callers need not test it themselves.
    return roundedPaths ? path.createPathWithRoundedCorners (cornerRadius) : path;
}

void XLVEQComponent::drawResponseCurve (juce::Graphics& g)
{
    const auto width = (float) displayArea.getWidth();
    const auto curve = rounded (curvePath, width * responseCornerRadius);

    // The widest, faintest stroke goes first and the opaque core last. At a width of 1000 they
    // measure 2.3, 1.6 and 0.8 pixels.
    for (const auto& stroke : responseStrokes)
    {
        g.setColour (curveColour.withAlpha (stroke.alpha));
        g.strokePath (curve, roundStroke (width * stroke.thicknessPerWidth));
    }

    // `draggedBand` outlasts the release, so this fill stays away after a drag until a press
    // misses the handles.
    if (showFills && draggedBand == noBand)
    {
        g.setColour (fillColour);
        g.fillPath (rounded (fillPath, width * responseCornerRadius));
    }
}

//==============================================================================
void XLVEQComponent::drawBands (juce::Graphics& g)
{
    // The origin stands for "no point", which is how mouseMove and mouseDrag clear it.
    if (freeBandMode && ! curvePoint.isOrigin())
        drawCurvePoint (g);

    for (const auto& band : bands)
    {
        if (! band.enabled)
            continue;

        // The band pressed last counts as selected even after the release. The group counts only
        // while selection is enabled.
        const auto selected = band.index == draggedBand || (selectionEnabled && selectedBands.contains (band.index));

        // Selection takes precedence over hovering, so a selected band never gets the fading fill.
        // Inactive bands get neither.
        if (band.active && showFills)
        {
            if (selected)
                drawSelectedBandFill (g, band);
            else if (band.index == hoveredBand)
                drawHoveredBandFill (g, band);
        }

        // The sum leaves out the second section of a band in alt mode, so that section would be
        // invisible without this curve.
        if (band.altMode || showAllBandCurves)
            drawBandCurve (g, band);

        // Handle, badge and marker follow the band's fill and curve so that they lie on top. Later
        // bands cover earlier ones, and updateBandUnderMouse relies on this order when handles
        // overlap.
        if (showHandles)
        {
            const auto handle = getHandlePosition (band.index);
            drawBandHandle (g, handle.x, handle.y, band.index);
            drawBandBadge (g, handle, band);

            if (selected)
                drawSelectionMarker (g, handle.x, handle.y, band.index);
        }
    }
}

// Narrower than drawBands: only alt-mode curves are drawn, whatever `showAllBandCurves` says, with
// no fills or handles.
void XLVEQComponent::drawIdleOutlines (juce::Graphics& g) const
{
    for (const auto& band : bands)
        if (band.enabled && band.altMode)
            drawBandCurve (g, band);
}

void XLVEQComponent::drawSelectedBandFill (juce::Graphics& g, const Band& band) const
{
    if (gradientSelectedFill)
    {
        auto top = gradientFillColour.withAlpha (0.0f);
        auto bottom = gradientFillColour.withAlpha (band.isPassType() ? passGradientAlpha : 1.0f);

        // A boost, such as a gain of 2, is strongest at the top and clears downwards. At a gain of
        // 1 or below the gradient runs the other way.
        if (band.gain > 1.0f)
            std::swap (top, bottom);

        g.setGradientFill (juce::ColourGradient::vertical (top, bottom, band.fillPath.getBounds()));
    }
    else
    {
        g.setColour (band.colour.withAlpha (selectedFillAlpha));
    }

    g.fillPath (rounded (band.fillPath, cornerRadiusPixels));
}

void XLVEQComponent::drawHoveredBandFill (juce::Graphics& g, const Band& band) const
{
    // The fade value is the alpha itself. updateHoveredBand returns it to zero when the hovered
    // band changes, so a new fill starts invisible.
    g.setColour (band.colour.withAlpha (hoverFade));
    g.fillPath (rounded (band.fillPath, cornerRadiusPixels));
}

void XLVEQComponent::drawBandCurve (juce::Graphics& g, const Band& band) const
{
    g.setColour (band.colour.withAlpha (band.active ? activeCurveAlpha : inactiveCurveAlpha));
    g.strokePath (rounded (band.curvePath, cornerRadiusPixels), roundStroke ((float) getWidth() * lineThickness));
}

//==============================================================================
void XLVEQComponent::drawBandHandle (juce::Graphics& g, float x, float y, int index)
{
    const auto& band = getBand (index);
    const auto colour = band.active ? band.colour : juce::Colours::grey;
    const auto diameter = (float) displayArea.getWidth() * handleDiameter * fontScale;

    // The handle colour replaces only the outer disc. The inner one keeps the band's colour, or
    // grey when inactive, and so still tells the bands apart.
    g.setColour (useHandleColour ? handleColour : colour.withAlpha (outerDiscAlpha));
    g.fillEllipse (squareAround ({ x, y }, diameter));
    g.setColour (colour.withAlpha (1.0f));
    g.fillEllipse (squareAround ({ x, y }, diameter * innerDiscProportion));

    if (showBandNumbers)
    {
        const juce::Rectangle<int> box ((int) (x - 2.0f), (int) (y - 2.0f), 5, 5);
        g.setColour (juce::Colours::white);
        g.setFont (bandNumberFontHeight);
        // Indices start at zero and the labels at one.
        g.drawFittedText (juce::String (index + 1), box, juce::Justification::centred, 1);
    }
}

// The ring is 0.01 of the width across and the inner disc 0.0102, so it traces that disc's rim.
// The band index is unused here but is there for overriding classes.
void XLVEQComponent::drawSelectionMarker (juce::Graphics& g, float x, float y, int)
{
    g.setColour (selectionMarkerColour);
    g.drawEllipse (squareAround ({ x, y }, (float) displayArea.getWidth() * markerDiameter * fontScale),
                   (float) getWidth() * lineThickness * fontScale);
}

void XLVEQComponent::drawBandBadge (juce::Graphics& g, juce::Point<float> handle, const Band& band) const
{
    if (! showBadges || band.badge == noBadge)
        return;

    const auto unit = (float) getWidth() * badgeUnit;
    g.setColour (band.colour.brighter (badgeBrightening));
    g.strokePath (rounded (createBadgeArcs (band.badge, handle, unit), 5.0f * unit),
                  juce::PathStrokeType (2.0f * unit));
}

//==============================================================================
void XLVEQComponent::drawCurvePoint (juce::Graphics& g) const
{
    g.setColour (curvePointColour);
    g.fillEllipse (squareAround (curvePoint, (float) displayArea.getWidth() * curvePointDiameter));

    // Only the horizontal extent counts: the icon is dropped wherever the editor spans the point's
    // x, at whatever height.
    const auto underEditor = bandEditor != nullptr && bandEditor->isVisible()
                             && bandEditor->getBounds().toFloat().getHorizontalRange().contains (curvePoint.x);

    if (! showCreateIcon || underEditor)
        return;

    const auto width = (float) getWidth();
    // At a width of 1000 the box is 14 pixels high and starts 24 above the point, so it ends 10
    // above it and clears the dot's 5 pixel radius.
    const auto area = squareAround (curvePoint, width * iconSize).withY (curvePoint.y - width * iconRise);

    auto icon = createBandTypeIcon();
    // The sketch is scaled before it is stroked, so the line thickness is not scaled with it. Its
    // proportions are kept.
    icon.applyTransform (icon.getTransformToScaleToFit (area, true));
    g.setColour (juce::Colours::white.withAlpha (iconAlpha));
    g.strokePath (icon, juce::PathStrokeType (width * lineThickness));
}

juce::Path XLVEQComponent::createBandTypeIcon() const
{
    // The frequency is read from the pointer's present position, so the icon changes as the
    // pointer crosses from one zone to the next.
    const auto type = createPeaksOnly ? peak : getFrequencyZone (xToFrequency (getMousePosition().x));
    return rounded (createResponseSketch (type), cornerRadiusPixels);
}

/*
 * Draws the response curve and the band rings as glowing lines, and reports whether the picture
 * has changed since it was last asked. Curve and rings share one helper, which lays the blur down
 * first and strokes a thinner line over it. Each kind has its own glow cache, so a moving curve
 * leaves the rings' blur alone.
 */
#include "gui/product/filter/DrovanelEQComponent.h"

#include "gui/product/Palette.h"

#include <algorithm>

namespace
{
namespace palette = velmoris::palette;

constexpr float handleDiameter = 12.0f;
constexpr float lineThickness = 2.0f;
constexpr float glowSourceThickness = 3.0f;
constexpr int widestGlowRadius = 48;

// The first layer must stay the widest, since `drawResponseCurve` reckons with its radius when it
// cuts the curve.
XLV::ShadowCache createGlow()
{
    return { { palette::purpleGlowFar, widestGlowRadius },
             { palette::purpleGlowFar, 24 },
             { palette::purpleGlowMiddle, 12 },
             { palette::purpleGlowNear, 6 },
             { palette::purpleGlowCore, 3 } };
}

// Y grows downwards, so the smaller of the two values lifts points that are too deep up to maxY
// and leaves the others. Only the first point of each element is read, which suits open paths of
// straight lines but not curves.
juce::Path limitDepth (const juce::Path& polyline, float maxY)
{
    juce::Path limited;

    for (juce::Path::Iterator point (polyline); point.next();)
    {
        if (point.elementType == juce::Path::Iterator::startNewSubPath)
            limited.startNewSubPath (point.x1, std::min (point.y1, maxY));
        else
            limited.lineTo (point.x1, std::min (point.y1, maxY));
    }

    return limited;
}
} // namespace

DrovanelEQComponent::DrovanelEQComponent (juce::NormalisableRange<float> rangeOfQ, float gainRangeDb,
                                          float pointsPerOctave)
    : XLVEQComponent (std::move (rangeOfQ), gainRangeDb, pointsPerOctave),
      handleGlow (createGlow()),
      curveGlow (createGlow())
{
}

// The new picture replaces the old one as soon as they differ, so a change is reported once. A
// second caller would take it away from the first.
bool DrovanelEQComponent::takePictureChange()
{
    const auto readout = getFrequencyReadout();

    // Without a read-out its area is left empty, so that the area counts as a change only while
    // there is text.
    Picture picture { .curve = getResponseCurve(),
                      .highPassHandle = getHandlePosition (highPassBand),
                      .lowPassHandle = getHandlePosition (lowPassBand),
                      .readout = readout,
                      .readoutArea = readout.isEmpty() ? juce::Rectangle<int>() : getFrequencyReadoutArea(),
                      .bypassed = bypassed };

    if (picture == lastPicture)
        return false;

    lastPicture = std::move (picture);
    return true;
}

void DrovanelEQComponent::drawBandHandle (juce::Graphics& g, float x, float y, int)
{
    // The context moves and the ring does not, so that every handle is the very same path to the glow's cache.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.addTransform (juce::AffineTransform::translation (x, y));

    juce::Path ring;
    ring.addEllipse (-handleDiameter / 2.0f, -handleDiameter / 2.0f, handleDiameter, handleDiameter);
    drawGlowingLine (g, ring, handleGlow);
}

void DrovanelEQComponent::drawResponseCurve (juce::Graphics& g)
{
    // The filters' slopes run on for several times the display's height. What is too deep for its glow to reach the
    // display need not be blurred.
    const auto outOfSightY = (float) (getHeight() + widestGlowRadius) + glowSourceThickness;
    // With a display 200 high the cut is at 200 + 48 + 3 = 251. The upper edge of the 3 wide
    // stroke is then at 249.5, more than 48 below the display.
    drawGlowingLine (g, limitDepth (getResponseCurve(), outOfSightY), curveGlow);
}

void DrovanelEQComponent::drawGlowingLine (juce::Graphics& g, const juce::Path& line, XLV::ShadowCache& glow) const
{
    if (! bypassed)
    {
        juce::Path outline;
        // The blur is made from a filled shape, so the line is first turned into the outline of
        // its stroke.
        roundStroke (glowSourceThickness).createStrokedPath (outline, line);
        glow.render (g, outline);
    }

    g.setColour (bypassed ? palette::grey : palette::lightPurple);
    g.strokePath (line, roundStroke (lineThickness));
}

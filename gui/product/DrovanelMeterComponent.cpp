#include "gui/product/DrovanelMeterComponent.h"

#include "gui/framework/widgets/Ballistics.h"
#include "gui/product/Palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmoris
{
namespace
{
constexpr float marginPixels = 12.0f;
constexpr float barThickness = 5.0f;
constexpr int widestGlowRadius = 24;

/** The bar moves in steps too fine to see, so that a level that barely changes is neither repainted nor blurred. */
constexpr float stepsPerPixel = 4.0f;
} // namespace

DrovanelMeterComponent::DrovanelMeterComponent()
    : glow { { palette::purpleGlowFar, widestGlowRadius },
             { palette::purpleGlowMiddle, 12 },
             { palette::purpleGlowNear, 6 },
             { palette::purpleGlowCore, 3 },
             { palette::meterRim, 1 } }
{
}

void DrovanelMeterComponent::setLevel (float peak)
{
    level = XLV::stepTowards (level, getTargetLevel (peak), attack, release);

    if (const Picture picture { getBarLength(), glowEnabled, testFill };
        std::exchange (lastPicture, picture) != picture)
        repaint();
}

float DrovanelMeterComponent::getTargetLevel (float peak) const
{
    // The smoothing would never let go of a NaN or an infinity.
    if (! (peak > 0.0f))
        return 0.0f;

    if (std::isinf (peak))
        return 1.0f;

    return fourthRoot ? std::min (std::sqrt (std::sqrt (peak)), 1.0f) : peak;
}

float DrovanelMeterComponent::getBarLength() const
{
    // An overload may run off the component, but there is no call to blur more of it than can be seen.
    const auto width = (float) getWidth();
    const auto length = std::clamp ((width - 2.0f * marginPixels) * level, 0.0f, width + (float) widestGlowRadius);
    return std::round (length * stepsPerPixel) / stepsPerPixel;
}

void DrovanelMeterComponent::paint (juce::Graphics& g)
{
    if (testFill)
    {
        g.fillAll (juce::Colours::green);
        level = 1.0f;
    }

    paintMeter (g);
}

void DrovanelMeterComponent::paintMeter (juce::Graphics& g)
{
    const juce::Rectangle<float> area (marginPixels, ((float) getHeight() - barThickness) / 2.0f, getBarLength(),
                                       barThickness);
    if (area.isEmpty())
        return;

    juce::Path bar;
    bar.addRectangle (area);

    if (glowEnabled)
        glow.render (g, bar);

    g.setColour (palette::lightPurple);
    g.fillPath (bar);
}
} // namespace velmoris

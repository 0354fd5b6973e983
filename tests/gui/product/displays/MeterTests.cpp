/*
 * Feeds peaks to a meter and measures the bar it paints, by adding up the opacity along its middle
 * row. Calling setLevel once stands for one tick, so attack and release are checked by the number
 * of calls and need no clock. Further tests count repaint requests and sample pixels around the
 * bar for its glow.
 */
#include "gui/product/DrovanelMeterComponent.h"
#include "gui/product/Palette.h"
#include "tests/gui/product/displays/RepaintCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Limits = std::numeric_limits<float>;

struct Meter : testing::Test
{
    // The bar starts 12 pixels in and is 300 long at full level, which makes the component 324 by
    // 30.
    static constexpr int margin = 12, fullLength = 300, middle = 15;

    Meter()
    {
        meter.setSize (fullLength + 2 * margin, 2 * middle);
        // A glow would add its own opacity to the measured length.
        meter.glowEnabled = false;
    }

    void configureAsInThePanel()
    {
        meter.attack = 0.8f;
        meter.release = 0.08f;
        meter.fourthRoot = true;
    }

    void feed (float peak, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            meter.setLevel (peak);
    }

    juce::Image snapshot() { return meter.createComponentSnapshot (meter.getLocalBounds()); }

    /** The bar's painted length, 1 being full. */
    double shownLevel()
    {
        const auto picture = snapshot();
        // An edge pixel counts by its opacity, so lengths between whole pixels are measured too.
        double length = 0.0;

        for (int x = 0; x < picture.getWidth(); ++x)
            length += picture.getPixelAt (x, middle).getFloatAlpha();

        return length / fullLength;
    }

    velmoris::DrovanelMeterComponent meter;
};

TEST_F (Meter, ShowsThePeakOrItsFourthRoot)
{
    // A huge linear peak runs on through the right margin to the edge: 312 / 300 = 1.04. With the
    // fourth root, 4 would give 1.41 but stops at full. A single tick is enough here, since the
    // meter's initial attack and release reach the level at once.
    const struct
    {
        bool fourthRoot;
        float peak;
        double level;
    } cases[] { { false, 0.0f, 0.0 },  { false, 0.5f, 0.5 },    { false, 1.0e30f, 1.04 },
                { true, 0.5f, 0.841 }, { true, 0.001f, 0.178 }, { true, 4.0f, 1.0 } };

    for (const auto& [fourthRoot, peak, level] : cases)
    {
        meter.fourthRoot = fourthRoot;
        feed (peak);
        EXPECT_NEAR (shownLevel(), level, 0.002) << peak;
    }
}

TEST_F (Meter, RisesQuicklyAndFallsSlowly)
{
    configureAsInThePanel();

    // Each tick covers a share of the distance left. Attack leaves 0.2 after one tick and 0.2 *
    // 0.2 * 0.2 = 0.008 after three. Release keeps 0.92 per tick, so nine ticks bring 0.992 to
    // about 0.468.
    feed (1.0f);
    EXPECT_NEAR (shownLevel(), 0.8, 0.002);
    feed (1.0f, 2);
    EXPECT_NEAR (shownLevel(), 0.992, 0.002);
    feed (0.0f, 9);
    EXPECT_NEAR (shownLevel(), 0.992 * std::pow (0.92, 9), 0.002);
}

TEST_F (Meter, RecoversFromAPeakThatIsNoLevel)
{
    // Smoothing mixes the old level into the new one, so a stored NaN or infinity would never fade
    // out.
    meter.attack = meter.release = 0.5f;

    for (const auto fourthRoot : { false, true })
    {
        for (const auto peak : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -1.0f })
        {
            meter.fourthRoot = fourthRoot;
            feed (peak);
            // The fourth root of 0.0625 is 0.5, so both modes aim at the same level. Twelve
            // halvings leave 1/4096 of the distance, well within the tolerance.
            feed (fourthRoot ? 0.0625f : 0.5f, 12);
            EXPECT_NEAR (shownLevel(), 0.5, 0.002) << peak;
        }
    }
}

TEST_F (Meter, RepaintsOnlyForAChangeThatShows)
{
    configureAsInThePanel();
    auto& repaints = RepaintCounter::attachTo (meter);

    // Four seconds of ticks take a full bar down to a hundredth of a pixel.
    for (const auto peak : { 1.0f, 0.0f })
    {
        feed (peak, 120);
        EXPECT_GT (repaints.take(), 0);
        // The level may still creep towards its target here, but by too little to show.
        feed (peak, 120);
        EXPECT_EQ (repaints.take(), 0);
    }

    // Switching the glow on needs one repaint although the level stands still, and an empty bar
    // has no glow to add to its length.
    meter.glowEnabled = true;
    feed (0.0f, 5);
    EXPECT_EQ (repaints.take(), 1);
    EXPECT_EQ (shownLevel(), 0.0);
}

TEST_F (Meter, GlowsAroundTheBarUnlessToldNotTo)
{
    feed (0.5f);
    // At 0.5 the bar covers 12 to 162, so 100 lies inside it, and it is too thin to reach 3 pixels
    // down.
    EXPECT_EQ (snapshot().getPixelAt (100, middle), velmoris::palette::lightPurple);
    EXPECT_TRUE (snapshot().getPixelAt (100, middle + 3).isTransparent());

    meter.glowEnabled = true;
    const auto glowing = snapshot();
    EXPECT_EQ (glowing.getPixelAt (100, middle), velmoris::palette::lightPurple);
    EXPECT_GT (glowing.getPixelAt (100, middle + 4).getAlpha(), glowing.getPixelAt (100, middle + 12).getAlpha());
    EXPECT_FALSE (glowing.getPixelAt (100, middle + 12).isTransparent());
    // The glow fades out within 25 pixels of the bar's end at 162.
    EXPECT_TRUE (glowing.getPixelAt (margin + fullLength / 2 + 25, middle).isTransparent());

    // The test fill shows a full bar whatever the level, here still 0.5.
    meter.testFill = true;
    EXPECT_EQ (snapshot().getPixelAt (margin + fullLength - 1, middle), velmoris::palette::lightPurple);
    meter.glowEnabled = false;
    EXPECT_EQ (snapshot().getPixelAt (0, 0), juce::Colours::green);
}
} // namespace

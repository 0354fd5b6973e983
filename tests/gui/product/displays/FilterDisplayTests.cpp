/*
 * Draws the filter display into an image and samples single pixels to check the curve, the handles
 * and their glow. It then counts repaint requests while calling the container's timers by hand.
 * The fixture hands both bands' settings and curves to the display through setFilters, and a
 * refresh callback does the same on the container's tick. A refresh may run on every tick, but a
 * repaint has to follow only when the picture differs.
 */
#include "gui/product/Palette.h"
#include "gui/product/filter/DrovanelEQComponent.h"
#include "gui/product/filter/EQContainer.h"
#include "tests/gui/product/displays/RepaintCounter.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

namespace
{
namespace palette = velmoris::palette;
using Display = DrovanelEQComponent;

struct FilterDisplay : testing::Test
{
    // With the plot 141 pixels high: 100 Hz, and a resonance of 0.8.
    static constexpr juce::Point<int> handle { 142, 22 };
    // The row in which the curve runs level between the two cut-offs, half way down the 156
    // pixels.
    static constexpr int middle = 78;

    FilterDisplay()
    {
        // With these layers off, the sampled pixels stay transparent unless the curve, a handle or
        // a glow covers them.
        display.showGrid = display.showBackground = display.showFills = display.showQControls = false;
        // Shows the handles without a pointer over the display.
        display.bandsOnlyOnHover = false;
        display.yControlsQ = display.showFrequencyReadout = true;

        container.setSize (495, 156);
        container.addAndMakeVisible (display);
        display.setBounds (container.getLocalBounds());
        setFilters (100.0f, 0.8f);
    }

    /** The curve ignores the resonance, which keeps it clear of the handle. */
    void setFilters (float highPassHz, float resonance, double curveQ = 0.707)
    {
        constexpr auto rate = Display::referenceSampleRate;
        display.setBandCurve (Display::highPassBand, { .frequency = highPassHz, .q = resonance }, {},
                              Display::Coefficients::makeHighPass (rate, highPassHz, curveQ), nullptr);
        display.setBandCurve (Display::lowPassBand, { .frequency = 20000.0f, .q = 0.0f }, {},
                              Display::Coefficients::makeLowPass (rate, 20000.0), nullptr);
        display.updateAllBands();
    }

    juce::Image snapshot() { return display.createComponentSnapshot (display.getLocalBounds()); }

    Display display { { 0.0f, 1.0f, 0.1f }, 12.0f, 30.0f };
    EQContainer container;
};

TEST_F (FilterDisplay, GlowsPurpleOrTurnsPlainGreyWhenBypassed)
{
    for (const auto bypassed : { false, true })
    {
        display.bypassed = bypassed;
        const auto picture = snapshot();
        const auto line = bypassed ? palette::grey : palette::lightPurple;

        EXPECT_EQ (picture.getPixelAt (300, middle), line);
        EXPECT_EQ (picture.getPixelAt (handle.x + 5, handle.y), line);
        EXPECT_NE (picture.getPixelAt (handle.x, handle.y), line) << "a handle is a ring";
        // Only glow reaches 20 pixels below the curve and 10 pixels from the handle's centre, so
        // both places are transparent exactly when bypassed.
        EXPECT_EQ (picture.getPixelAt (300, middle + 20).isTransparent(), bypassed);
        EXPECT_EQ (picture.getPixelAt (handle.x + 10, handle.y).isTransparent(), bypassed);
    }
}

TEST_F (FilterDisplay, TheCurveBelowTheDisplayCastsNoStrayGlow)
{
    // A high-pass at 5000 Hz pushes the low end of the curve out through the bottom, where its
    // glow could still shine back in.
    setFilters (5000.0f, 0.0f);
    const auto picture = snapshot();

    for (int x = 0; x < 200; ++x)
        ASSERT_TRUE (picture.getPixelAt (x, picture.getHeight() - 2).isTransparent()) << x;
}

TEST_F (FilterDisplay, TheContainerRefreshesOnEveryTickButRepaintsOnlyForAChange)
{
    const test::Window window (container);
    // JUCE passes a child's repaint requests up through its parent, so this also counts those of
    // the display.
    auto& repaints = RepaintCounter::attachTo (container);

    // Drops earlier requests, then runs three rounds of refresh and repaint. With three rounds, a
    // change that is repainted again on later ticks gives more than 1.
    const auto countRepaints = [&]
    {
        repaints.take();

        for (int tick = 0; tick < 3; ++tick)
            for (const auto timer : { EQContainer::refreshTimer, EQContainer::repaintTimer })
                container.timerCallback (timer);

        return repaints.take();
    };

    EXPECT_EQ (countRepaints(), 1);

    int refreshes = 0;
    container.onRefresh = [&]
    {
        ++refreshes;
        // Sets the values that are already there, which must not count as a change.
        setFilters (100.0f, 0.8f);
    };
    EXPECT_EQ (countRepaints(), 0);
    // A timer number that must not refresh: the count stays at the 3 from the three ticks.
    container.timerCallback (2);
    EXPECT_EQ (refreshes, 3);
    // Otherwise the next refresh would put the resonance back to 0.8 and undo the changes below.
    container.onRefresh = nullptr;

    // The steps build on each other. The move needs the press before it, and the curve's step
    // repeats the resonance of 0.5 so that nothing but the curve differs.
    const std::pair<const char*, std::function<void()>> changes[] {
        { "press", [&] { test::moveTo (display, handle), test::press(); } },
        { "the read-out moves",
          [] {
              test::moveBy ({ 30, 0 });
          } },
        { "release", [] { test::release(); } },
        { "a handle alone", [&] { setFilters (100.0f, 0.5f); } },
        { "the curve alone", [&] { setFilters (100.0f, 0.5f, 2.0); } },
        { "bypass", [&] { display.bypassed = true; } },
    };

    for (const auto& [what, change] : changes)
    {
        change();
        EXPECT_EQ (countRepaints(), 1) << what;
    }

    // The display is still bypassed and no button is held, so moving the pointer alters nothing
    // that is drawn.
    test::moveBy ({ 30, 0 });
    EXPECT_EQ (countRepaints(), 0);
}
} // namespace

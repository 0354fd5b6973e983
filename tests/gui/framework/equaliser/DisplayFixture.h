/*
 * Drives an equaliser display with simulated mouse input and keeps what its callbacks report. The
 * callbacks append a name, a band and a value to one shared list; takeReports hands that list over
 * and empties it, so an expectation sees only what came since the last call. The constants,
 * frequencyAt and gainAt turn pixel positions into the values a test should get back.
 */
#pragma once

#include "gui/framework/equaliser/XLVEQComponent.h"
#include "tests/support/Input.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

/** The renderer's blending rounds each channel down by a step or two. */
MATCHER_P (IsColour, expected, "is about " + expected.toString().toStdString())
{
    *result_listener << arg.toString();
    // The tolerance holds for each channel by itself, alpha included: 252 passes for 255, 251 does
    // not.
    const auto close = [] (int a, int b) { return std::abs (a - b) <= 3; };

    return close (arg.getAlpha(), expected.getAlpha()) && close (arg.getRed(), expected.getRed())
           && close (arg.getGreen(), expected.getGreen()) && close (arg.getBlue(), expected.getBlue());
}

/** A display of 1000 by 400 pixels and 12 dB each way, with a flat red band at 100 Hz and a flat green one at 1 kHz.
    Its callbacks are recorded but not answered, and its timer is ticked by hand.
*/
struct DisplayFixture : testing::Test
{
    using Display = XLVEQComponent;
    using Point = juce::Point<int>;

    struct Report
    {
        std::string what;
        int band;
        double value;

        friend void PrintTo (const Report& r, std::ostream* out) { *out << r.what << " " << r.band << " " << r.value; }
    };

    // The display is inset by 2 pixels, and the plot by 15 more at the top and the bottom.
    static constexpr int plotTop = 17, plotMiddle = 200, plotBottom = 383;
    // The plot is 366 pixels high for 24 dB, which gives 15.25 pixels per dB. 100 Hz falls at 996
    // * ln 10 / ln 3000 = 286, and 1 kHz twice as far along, at 573.
    static constexpr double plotWidth = 996.0, pixelsPerDb = 15.25;
    static constexpr Point lowHandle { 286, plotMiddle }, highHandle { 573, plotMiddle };

    static inline const juce::Colour red { 0xffff0000 }, green { 0xff00ff00 };

    // The axis is logarithmic, from 10 Hz at 0 to 30 kHz at 996. Gains are linear factors: y = 139
    // lies 61 pixels above the middle, which is 4 dB or about 1.585.
    static double frequencyAt (double x) { return 10.0 * std::pow (3000.0, x / plotWidth); }
    static double gainAt (double y) { return std::pow (10.0, (plotMiddle - y) / pixelsPerDb / 20.0); }

    // Allows a relative error of 0.1 %, so an expected 0 must be met exactly.
    static testing::Matcher<Report> reported (const char* what, int band, double value = 0.0)
    {
        return testing::FieldsAre (what, band, testing::DoubleNear (value, std::abs (value) * 1.0e-3));
    }

    /** A section with the same gain at every frequency. */
    static Display::Coefficients::Ptr flat (double gainDb)
    {
        return new Display::Coefficients (std::pow (10.0, gainDb / 20.0), 0.0, 1.0, 0.0);
    }

    // The callbacks are set last, so nothing reported during the set-up gets into the list.
    DisplayFixture()
    {
        display.stopTimer();
        display.setSize (1000, 400);
        setBand (0, { .frequency = 100.0f });
        setBand (1, { .frequency = 1000.0f });

        display.onBandEnabledChange = record ("enabled");
        display.onFrequencyChange = record ("frequency");
        display.onGainChange = record ("gain");
        display.onTypeChange = record ("type");
        display.onBadgeChange = record ("badge");
        display.onExtraChange = record ("extra");
        display.onAltModeChange = record ("altMode");
        display.onActiveChange = record ("active");
        display.onSecondaryGainChange = record ("secondaryGain");
        display.onBandClick = record ("click");
        display.onBandDoubleClick = record ("doubleClick");
        // Steps and absolute values of Q come through the same callback; the recorded name keeps
        // them apart.
        display.onQChange = [this] (int band, float q, bool relative) { record (relative ? "qStep" : "q") (band, q); };
    }

    void setBand (int band, Display::BandSettings settings, Display::Coefficients::Ptr sectionA = flat (0.0),
                  Display::Coefficients::Ptr sectionB = nullptr)
    {
        display.setBandCurve (band, settings, band == 0 ? red : green, sectionA, sectionB);
        display.updateAllBands();
    }

    struct Recorder
    {
        // The default value lets the same recorder serve callbacks that pass only a band.
        void operator() (int band, double value = 0.0) const { reports.push_back ({ what, band, value }); }

        std::vector<Report>& reports;
        const char* what;
    };

    Recorder record (const char* what) { return { reports, what }; }
    std::vector<Report> takeReports() { return std::exchange (reports, {}); }

    void tick() { display.timerCallback(); }

    void hover (Point position)
    {
        test::moveTo (display, position);
        tick();
    }

    // Leaves the button down, so the caller has to release it.
    void pressAndMove (Point from, Point to)
    {
        test::moveTo (display, from);
        test::press();
        test::moveTo (display, to);
    }

    // The keys stay held until after the release, so the modifiers apply to the whole gesture.
    std::vector<Report> drag (Point from, Point to, int modifiers = 0)
    {
        const test::HeldKeys keys (modifiers);
        pressAndMove (from, to);
        test::release();
        return takeReports();
    }

    // Declared before display, and so destroyed after it, because the display's callbacks hold a
    // reference to this list.
    std::vector<Report> reports;
    Display display { { 0.0f, 1.0f, 0.1f }, 12.0f, 30.0f };
};

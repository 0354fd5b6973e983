/*
 * Tests how mouse input on the equaliser display turns into reports: dragging and clicking
 * handles, turning the wheel, selecting with a rectangle, creating bands, and using the Q controls
 * and the band editor. A test sets the display's options, moves the simulated mouse and compares
 * the recorded reports, often in their exact order, with values worked out from pixel positions.
 * The Q controls are brought up to date by the timer, so a test ticks before it looks at them.
 */
#include "tests/gui/framework/equaliser/DisplayFixture.h"
#include "tests/support/MessageLoop.h"

namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int shift = juce::ModifierKeys::shiftModifier;
constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
constexpr int alt = juce::ModifierKeys::altModifier;

struct EQInteraction : DisplayFixture
{
    // The Q controls are the display's first two children: 0 lies to the left of the handle and 1
    // to the right.
    juce::Component& qControl (int index) { return *display.getChildComponent (index); }

    test::Window window { display };
};

TEST_F (EQInteraction, ADragReportsFrequencyAndGainWithinTheirLimits)
{
    // The press is 9 pixels off the handle on both axes, yet the reports match the mouse position
    // itself: the offset of the grab is not carried along.
    EXPECT_THAT (drag (lowHandle + Point (9, -9), { 400, 139 }),
                 ElementsAre (reported ("frequency", 0, frequencyAt (400)), reported ("gain", 0, gainAt (139))));
    // The frequency stops at 20 Hz and 20 kHz although the axis runs from 10 Hz to 30 kHz, while
    // the gain stops at the edges of the plot, 12 dB up or down.
    EXPECT_THAT (drag (highHandle, { -30, -30 }),
                 ElementsAre (reported ("frequency", 1, 20.0), reported ("gain", 1, gainAt (plotTop))));
    EXPECT_THAT (drag (highHandle, { 1030, 430 }),
                 ElementsAre (reported ("frequency", 1, 20000.0), reported ("gain", 1, gainAt (plotBottom))));

    // A low-pass has no gain to set, so moving it up or down reports the frequency alone.
    setBand (1, { .frequency = 1000.0f, .type = Display::lowPass });
    EXPECT_THAT (drag (highHandle, { 600, 100 }), ElementsAre (reported ("frequency", 1, frequencyAt (600))));
}

TEST_F (EQInteraction, APressTakesTheTopmostEnabledHandleWithinReach)
{
    display.onActiveBandChange = record ("band");
    display.onDragEnd = [this] { record ("end") (0); };

    const auto pressAt = [this] (Point position)
    {
        test::click (display, position);
        return takeReports();
    };

    // Ten pixels below misses, while 9 across and 9 up hit in the test above, so the reach is
    // judged on each axis and not by straight distance. A miss reports band -1 and still ends the
    // drag.
    EXPECT_THAT (pressAt (lowHandle + Point (0, 10)), ElementsAre (reported ("band", -1), reported ("end", 0)));

    // 105 Hz lies about 6 pixels to the right of 100 Hz, so both handles are within reach. Band 1
    // wins even though the press is exactly on band 0; once disabled, it is passed over.
    setBand (1, { .frequency = 105.0f });
    EXPECT_THAT (pressAt (lowHandle), Contains (reported ("band", 1)));

    setBand (1, { .frequency = 105.0f, .enabled = false });
    EXPECT_THAT (pressAt (lowHandle), Contains (reported ("band", 0)));
}

TEST_F (EQInteraction, HeightStandsForQAndExactModifiersHoldAnAxis)
{
    display.yControlsQ = true;
    display.holdFrequencyModifier = shift;
    // This contains the modifier that holds the frequency. The last drag reports the frequency and
    // no Q, which shows that modifiers are compared as a whole and not bit by bit.
    display.holdGainModifier = shift | alt;
    setBand (0, { .frequency = 100.0f, .q = 0.5f, .type = Display::highPass });

    // Q runs from 0 at the middle to 1 at the top, so 0.5 sits halfway up. At y = 139 it is 61 /
    // 183 = 1/3; above the plot it stays at 1 and below the middle at 0.
    const Point handle (lowHandle.x, (plotTop + plotMiddle) / 2);
    const auto frequency = reported ("frequency", 0, frequencyAt (400));

    EXPECT_THAT (drag (handle, { 400, 139 }), ElementsAre (frequency, reported ("q", 0, 1.0 / 3.0)));
    EXPECT_THAT (drag (handle, { 400, 5 }, shift), ElementsAre (reported ("q", 0, 1.0)));
    EXPECT_THAT (drag (handle, { 400, 300 }, shift), ElementsAre (reported ("q", 0, 0.0)));
    EXPECT_THAT (drag (handle, { 400, 139 }, shift | alt), ElementsAre (frequency));
}

TEST_F (EQInteraction, ClicksOnAHandleReportTheirGestures)
{
    display.toggleActiveModifier = shift;
    display.clickModifier = ctrl;

    EXPECT_THAT (drag (lowHandle, lowHandle), IsEmpty());
    EXPECT_THAT (drag (lowHandle, lowHandle, shift), ElementsAre (reported ("active", 0, false)));
    EXPECT_THAT (drag (highHandle, highHandle, ctrl), ElementsAre (reported ("click", 1)));
    // Both modifiers together match neither setting, so the click reports nothing.
    EXPECT_THAT (drag (highHandle, highHandle, ctrl | shift), IsEmpty());

    test::doubleClick (display, lowHandle);
    EXPECT_THAT (takeReports(), ElementsAre (reported ("doubleClick", 0)));

    display.doubleClickTogglesActive = true;
    setBand (1, { .frequency = 1000.0f, .active = false });
    test::doubleClick (display, highHandle);
    EXPECT_THAT (takeReports(), ElementsAre (reported ("active", 1, true), reported ("doubleClick", 1)));
}

TEST_F (EQInteraction, TheSecondaryGainTakesOverOnlyWhileItsModifierIsHeld)
{
    display.secondaryGainModifier = ctrl;
    display.holdGainModifier = shift;
    pressAndMove (lowHandle, { 300, 180 });

    {
        // The inner scope lets go of ctrl while the mouse button is still down, so the gain comes
        // back within the same drag.
        const test::HeldKeys keys (ctrl);
        test::moveTo (display, { 300, 170 });
        // Drops the reports of the first move with ctrl held, so that the list below describes the
        // move to 150 alone.
        takeReports();
        test::moveTo (display, { 300, 150 });
        EXPECT_THAT (takeReports(), ElementsAre (reported ("frequency", 0, frequencyAt (300)),
                                                 reported ("secondaryGain", 0, gainAt (150))));
    }

    test::moveTo (display, { 300, 120 });
    test::moveTo (display, { 300, 100 });
    test::release();
    EXPECT_THAT (takeReports(), Contains (reported ("gain", 0, gainAt (100))));
}

TEST_F (EQInteraction, TheWheelStepsTheQOfTheNearestHandleInReach)
{
    const auto turnAt = [this] (Point position, int notches)
    {
        hover (position);
        test::turnWheel (notches);
        return takeReports();
    };

    // JUCE reports one wheel notch on X11 as 50 / 256, so a notch comes to about 0.0195 here.
    constexpr auto notch = 0.1 * 50.0 / 256.0;
    // This point is 127 pixels from the handle in a straight line but only 90 on each axis, and it
    // is in reach. The next one is 101 away on one axis and is not.
    EXPECT_THAT (turnAt (lowHandle + Point (90, 90), 1), ElementsAre (reported ("qStep", 0, notch)));
    EXPECT_THAT (turnAt (lowHandle + Point (0, 101), 1), IsEmpty());

    display.hoverRadius = 500;
    // From 420 the low handle is 134 pixels away across and the high one 153, so band 0 gets the
    // step. From 440 it is 154 against 133, and band 1 gets it.
    EXPECT_THAT (turnAt ({ 420, 100 }, -1), ElementsAre (reported ("qStep", 0, -notch)));

    setBand (1, { .frequency = 1000.0f, .gain = 1.01f });
    EXPECT_THAT (turnAt ({ 440, 100 }, 1), ElementsAre (reported ("qStep", 1, -notch))) << "a boost turns it round";

    // A trackpad's steps are finer than the X server can make them.
    const juce::MouseWheelDetails nudge { 0.0f, 0.02f, false, true, false };
    window.getPeer()->handleMouseWheel (juce::MouseInputSource::mouse, { 440.0f, 100.0f }, 0, nudge);
    // In proportion to a notch this would be 0.1 * 0.02 = 0.002, but very small turns are raised
    // to a step of 0.005. The sign is turned round by the boost.
    EXPECT_THAT (takeReports(), ElementsAre (reported ("qStep", 1, -0.005)));
}

TEST_F (EQInteraction, ARectangleSelectsBandsThatThenMoveTogether)
{
    display.selectionEnabled = true;
    // The rectangle is drawn from its lower right corner to its upper left, and both handles lie
    // inside it.
    EXPECT_THAT (drag ({ 700, 300 }, { 200, 100 }), IsEmpty());

    hover (highHandle);
    test::turnWheel (1);
    EXPECT_EQ (takeReports().size(), 2u);

    pressAndMove (highHandle, highHandle + Point (20, -20));
    takeReports();
    test::moveBy ({ 30, -10 });
    test::release();
    // The mouse is now 50 pixels right of the press and 30 above it. Band 0 moves by the same
    // distance: 100 Hz * 3000^(50 / 996) is about 149.5 Hz. Both moves count, not only the last.
    EXPECT_THAT (takeReports(),
                 ElementsAre (reported ("frequency", 1, frequencyAt (623)), reported ("gain", 1, gainAt (170)),
                              reported ("frequency", 0, 10.0 * frequencyAt (50)), reported ("gain", 0, gainAt (170))));

    // Only the high handle is inside this rectangle, so the drag after it reports one frequency
    // and one gain instead of two of each.
    drag ({ 500, 100 }, { 700, 300 });
    EXPECT_EQ (drag (highHandle, { 600, 100 }).size(), 2u) << "a new rectangle replaces the selection";
}

TEST_F (EQInteraction, ADragFromTheCurveCreatesOneBandAndCarriesOnWithIt)
{
    display.freeBandMode = display.altCreatesAltMode = true;
    display.defaultQ = 0.9f;
    setBand (1, { .enabled = false });

    // With both sections at 0 dB the curve lies along plotMiddle. A press 8 pixels below it
    // creates nothing; the one 4 pixels below does.
    EXPECT_THAT (drag ({ 700, plotMiddle + 8 }, { 720, 100 }), IsEmpty());

    const test::HeldKeys keys (alt);
    pressAndMove ({ 700, plotMiddle + 4 }, { 720, 100 });
    // The values are those of the position moved to, not of the press. Enabling comes last, when
    // the settings of the new band have been reported.
    EXPECT_THAT (takeReports(),
                 ElementsAre (reported ("frequency", 1, frequencyAt (720)), reported ("gain", 1, gainAt (100)),
                              reported ("type", 1, Display::peak), reported ("badge", 1), reported ("extra", 1),
                              reported ("q", 1, 0.9), reported ("altMode", 1, true), reported ("active", 1, true),
                              reported ("enabled", 1, true)));

    test::moveTo (display, { 750, 120 });
    test::release();
    EXPECT_THAT (takeReports(),
                 ElementsAre (reported ("frequency", 1, frequencyAt (750)), reported ("gain", 1, gainAt (120))));
}

TEST_F (EQInteraction, ANewBandTakesAFreeSlotAndTheTypeOfItsZone)
{
    display.freeBandMode = true;

    // The positions sit just inside the borders between types: 86 and 87 are either side of 20 Hz,
    // 201 is just above 50 Hz, 860 just above 10 kHz and 946 just above 20 kHz. Pass filters get a
    // gain of 1 whatever the height of the click. With peaksOnly the zone no longer matters.
    const struct
    {
        int x;
        bool peaksOnly;
        int type;
        double gain, q;
    } zones[] {
        { 86, false, Display::highPass, 1.0, 1.0 },         { 87, false, Display::lowShelf, gainAt (100), 1.0 },
        { 201, false, Display::peak, gainAt (100), 0.707 }, { 860, false, Display::highShelf, gainAt (100), 1.0 },
        { 946, false, Display::lowPass, 1.0, 1.0 },         { 980, true, Display::peak, gainAt (100), 0.707 },
    };

    for (const auto& zone : zones)
    {
        display.createPeaksOnly = zone.peaksOnly;
        // Band 1 stays enabled, so freeing band 0 again makes it the only slot for the next zone.
        setBand (0, { .enabled = false });
        test::doubleClick (display, { zone.x, 100 });
        EXPECT_THAT (takeReports(),
                     testing::IsSupersetOf ({ reported ("type", 0, zone.type), reported ("gain", 0, zone.gain),
                                              reported ("q", 0, zone.q) }));
    }

    struct : Display::ExcludedBandsSource
    {
        juce::Array<int> getExcludedBands() const override { return { 0 }; }
    } firstIsTaken;

    display.excludedBandsSource = &firstIsTaken;
    setBand (0, { .enabled = false });
    setBand (1, { .enabled = false });
    EXPECT_EQ (display.createBandAt ({ 500.0f, 100.0f }, false), 1);
    // Band 1 was not enabled by the test after the first call, yet it is not offered again: a slot
    // counts as taken once it has been handed out.
    EXPECT_EQ (display.createBandAt ({ 500.0f, 100.0f }, false), Display::noBand);
}

TEST_F (EQInteraction, HandingAValueToTheQControlsReportsNothingBack)
{
    setBand (0, { .frequency = 100.0f, .q = 0.37f });
    test::click (display, lowHandle);
    tick();
    test::deliverMessages();

    setBand (0, { .frequency = 100.0f, .q = 0.82f });
    tick();
    // Runs the queued messages, so that a change sent late by the controls would show up in the
    // reports too.
    test::deliverMessages();
    EXPECT_THAT (takeReports(), IsEmpty());
}

TEST_F (EQInteraction, TheQControlsFlankThePressedHandleAndRaiseQWhenDraggedTowardsIt)
{
    hover (lowHandle);
    EXPECT_FALSE (qControl (0).isVisible());

    setBand (0, { .frequency = 100.0f, .q = 0.0f });
    test::click (display, lowHandle);
    tick();
    // Each control ends 8 pixels from the handle, which is at 286: the left one spans 228 to 278,
    // the right one starts at 294.
    EXPECT_EQ (qControl (0).getBounds(), juce::Rectangle (228, 197, 50, 10));
    EXPECT_EQ (qControl (1).getBounds(), juce::Rectangle (294, 197, 50, 10));

    const auto dotColour = [this] { return display.createComponentSnapshot ({ 233, 202, 1, 1 }).getPixelAt (0, 0); };
    EXPECT_THAT (dotColour(), IsColour (red));

    hover (qControl (0).getBounds().getCentre());
    EXPECT_THAT (dotColour(), IsColour (red.brighter (0.4f)));
    test::turnWheel (1);
    EXPECT_THAT (takeReports(), IsEmpty());

    // Sixty pixels sweep the range, and the skew squares the proportion.
    test::drag (qControl (0), { 38, 0 });
    // 38 / 60 squared is 0.401, which the range's step of 0.1 rounds to 0.4.
    EXPECT_THAT (takeReports(), ElementsAre (reported ("q", 0, 0.4)));

    tick();
    test::drag (qControl (1), { -16, 0 });
    // This drag goes on from 0.4: its root, 0.632, plus 16 / 60 is 0.899, and the square of that,
    // 0.808, rounds to 0.8. Here moving left raises Q, because the handle is on the left.
    EXPECT_THAT (takeReports(), ElementsAre (reported ("q", 0, 0.8)));

    setBand (0, { .frequency = 100.0f, .type = Display::highPass });
    tick();
    EXPECT_FALSE (qControl (0).isVisible() || qControl (1).isVisible());
}

TEST_F (EQInteraction, TheBandEditorFollowsTheCurrentBand)
{
    struct Editor : XLVEQBandEditor
    {
        // Starts the list afresh while the other setters append to it, so values holds only the
        // last handover. The expected list below therefore needs setActive to be called first.
        void setActive (bool value) override { values = { (float) bandIndex, (float) value }; }
        void setAltMode (bool value) override { values.push_back (value); }
        void setQ (float value) override { values.push_back (value); }
        void setType (int value) override { values.push_back ((float) value); }
        void setBadge (int value) override { values.push_back ((float) value); }
        void setFrequency (float value) override { values.push_back (value); }
        void setGain (float value) override { values.push_back (value); }
        void setUserValue (int value) override { values.push_back ((float) value); }
        void setExtra (std::int32_t value) override { values.push_back ((float) value); }

        std::vector<float> values;
    } editor;

    editor.setSize (200, 40);
    // The editor is placed right over the handle, so the mouse has to pass through it to reach the
    // display.
    editor.setInterceptsMouseClicks (false, false);
    display.addChildComponent (editor);
    display.bandEditor = &editor;
    display.bandEditorEnabled = true;
    display.updateBand (1, 20000.0f, 1.0f, 0.5f, 7, true, true, Display::highShelf, Display::leftAndRightBadge, false,
                        green, nullptr, nullptr);

    test::click (display, lowHandle);
    EXPECT_TRUE (editor.isVisible());
    // The editor, 200 by 40, is centred on the handle at 286, 200.
    EXPECT_EQ (editor.getPosition(), Point (186, 180));

    display.notifyHovered = true;
    hover ({ 940, 150 });
    EXPECT_THAT (editor.values, ElementsAre (1, true, false, 0.5f, 3, 4, 20000.0f, 1.0f, 7, 0));
    // Centred on 20 kHz, at about 946, the editor would reach 1046, so it is pushed back to the
    // display's right edge.
    EXPECT_EQ (editor.getRight(), display.getWidth());

    display.onHoverPosition = [this] (float x) { record ("hover") (0, x); };
    test::moveBy ({ 5, 0 });
    EXPECT_THAT (takeReports(), Contains (reported ("hover", 0, 945.0)));

    test::moveAway();
    EXPECT_FALSE (editor.isVisible());
    // A position of -1 stands for the mouse having left the display.
    EXPECT_THAT (takeReports(), Contains (reported ("hover", 0, -1.0)));
}
} // namespace

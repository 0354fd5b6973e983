/*
 * Measures what the equaliser display paints by taking snapshots and reading their pixels. The
 * fixture switches the drawing flags off; a test then turns on the parts it needs, drives the
 * display with bands, pointer moves and clicks, and checks colours, alphas or the bounds of the
 * ink. Curve heights are converted back to decibels, so they can be compared with the gains that
 * were set. These measurements hold only while nothing else paints in the probed area, so a flag
 * left on can upset a test about something different. The last test is a plain table for naming
 * notes by frequency.
 */
#include "gui/framework/equaliser/NoteNames.h"
#include "tests/gui/framework/equaliser/DisplayFixture.h"

#include <limits>

namespace
{
using Area = juce::Rectangle<int>;

/** Starts from a display that draws nothing, so that each test sees only what it switches on. */
struct EQPainting : DisplayFixture
{
    EQPainting()
    {
        display.showBackground = display.showGrid = display.showResponseCurve = false;
        display.showFills = display.showHandles = display.showQControls = false;
        // Parks the pointer inside the display but away from the handles, so the display starts
        // out hovered. WithoutHoverOnlyTheAltModeCurvesRemain relies on this until it moves the
        // pointer away.
        hover ({ 990, 390 });
    }

    juce::Image snapshot() { return display.createComponentSnapshot (display.getLocalBounds()); }
    // Renders a single pixel. Unpainted ground comes back transparent, which is why the tests can
    // tell ink from no ink by alpha alone.
    juce::Colour colourAt (Point p) { return display.createComponentSnapshot ({ p.x, p.y, 1, 1 }).getPixelAt (0, 0); }
    int alphaAt (Point position) { return colourAt (position).getAlpha(); }

    /** The bounds of whatever is painted within an area. */
    Area inkIn (Area area = { 1000, 400 })
    {
        // The area must lie within the snapshot, because the raw pixel pointers below are not
        // clipped to it. Any alpha above zero counts as ink, however faint, and with no ink the
        // result is an empty rectangle.
        const auto picture = snapshot();
        const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
        Area ink;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (pixels.getPixelPointer (x, y)[juce::PixelARGB::indexA] != 0)
                    ink = ink.getUnion ({ x, y, 1, 1 });

        return ink;
    }

    // Takes the middle of the ink in a one-pixel column, so the curve must be the only thing
    // painted there. A line on rows 77 and 78 has its centre at 78, which is 8 dB; working in
    // doubles keeps the half pixels.
    double curveDbAt (int x) { return (plotMiddle - inkIn ({ x, 0, 1, 400 }).toDouble().getCentreY()) / pixelsPerDb; }

    /** Whether an area holds this text and nothing else. */
    bool showsText (const juce::String& text, Area box, float fontHeight, juce::Justification justification)
    {
        // The same text is drawn on a blank canvas of the display's size and compared by alpha, so
        // the colour here need only be opaque.
        juce::Image expected (juce::Image::ARGB, 1000, 400, true);
        juce::Graphics g (expected);
        g.setColour (juce::Colour (0xffd3d6e1));
        g.setFont (fontHeight);
        g.drawText (text, box, justification);

        const auto picture = snapshot();

        // Readout boxes can reach below the display (378 + 30 = 408), so the comparison stops at
        // row 398. The tolerance of 40 absorbs small differences in antialiasing; stray ink
        // fainter than that goes unnoticed.
        for (int y = box.getY(); y < std::min (box.getBottom(), 398); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
                if (std::abs (picture.getPixelAt (x, y).getAlpha() - expected.getPixelAt (x, y).getAlpha()) > 40)
                    return false;

        return true;
    }

    // Being declared in the derived fixture, the window exists before the constructor body hovers,
    // and it is destroyed before the display it shows.
    test::Window window { display };
};

TEST_F (EQPainting, TheResponseFollowsTheSectionsAlongTheWholeAxis)
{
    display.showResponseCurve = true;
    setBand (0, {}, Display::Coefficients::makePeakFilter (96000.0, 100.0, 0.7, 2.0));
    setBand (1, {}, Display::Coefficients::makePeakFilter (96000.0, 10000.0, 0.7, 0.5));

    // A gain factor of 2 is +6.02 dB and 0.5 is -6.02 dB. The columns are those of 100 Hz, 1 kHz
    // and 10 kHz, about 286.5 pixels per decade, and midway between the peaks the sum is back at
    // zero.
    EXPECT_NEAR (curveDbAt (286), 6.02, 0.1);
    EXPECT_NEAR (curveDbAt (573), 0.0, 0.1);
    EXPECT_NEAR (curveDbAt (859), -6.02, 0.1);
    EXPECT_EQ (inkIn().getHorizontalRange(), juce::Range (2, 998));
}

TEST_F (EQPainting, TheSumTakesOnlyTheBandsAndSectionsThatCount)
{
    display.showResponseCurve = true;
    display.showBands = false;
    display.outputGain = juce::Decibels::decibelsToGain (-8.0f);
    setBand (0, {}, flat (1.0));

    // Band 0 adds 1 dB and the output gain takes 8 away, so a row's curve lies at bandDb - 7; the
    // first row gives 1 + 2 + 4 - 8 = -1 dB. A null section adds nothing, alt mode leaves the
    // second section out of the sum, and an inactive or disabled band drops out whole.
    const struct
    {
        Display::BandSettings settings;
        Display::Coefficients::Ptr sectionA, sectionB;
        double bandDb;
    } cases[] {
        { {}, flat (2.0), flat (4.0), 6.0 },
        { {}, flat (2.0), nullptr, 2.0 },
        { {}, nullptr, flat (5.0), 7.0 },
        { { .altMode = true }, flat (2.0), flat (4.0), 2.0 },
        { { .active = false }, flat (2.0), flat (4.0), 0.0 },
        { { .enabled = false }, flat (2.0), flat (4.0), 0.0 },
    };

    for (const auto& row : cases)
    {
        setBand (1, row.settings, row.sectionA, row.sectionB);
        tick();
        EXPECT_NEAR (curveDbAt (500), row.bandDb - 7.0, 0.1) << "row " << &row - cases;
    }
}

TEST_F (EQPainting, TheBackgroundAndGridLieWhereTheAxesSay)
{
    display.showGrid = true;
    display.fontScale = 2.0f;
    display.gridFrequencies = { 300.0f, 3000.0f };
    display.gridGains = { 8.0f, -4.0f };
    display.gainLabelsOnRight = true;

    EXPECT_NEAR (alphaAt ({ 100, plotMiddle }), 0x80, 2);
    // A strip one pixel high crosses only the vertical lines. 300 Hz falls at 423, while the 3 kHz
    // line near 710 is outside the strip.
    EXPECT_EQ (inkIn ({ 300, 100, 300, 1 }).getCentreX(), 423);
    EXPECT_NEAR (inkIn ({ 100, 0, 1, 150 }).toDouble().getCentreY(), plotMiddle - 8.0 * pixelsPerDb, 0.5);

    const Area lowLabel (398, 385, 50, 15), highLabel (685, 385, 50, 15);
    // These boxes end just above the lines for 8 dB (row 78) and -4 dB (row 261), so that ink
    // inside them comes from the label and not from the line.
    const Area firstGainLabel (950, 70, 50, 6), lastGainLabel (950, 253, 50, 6);
    const auto shortLabelWidth = inkIn (highLabel).getWidth();
    EXPECT_GT (inkIn (lowLabel).getWidth(), shortLabelWidth) << "300 against 3k";
    EXPECT_FALSE (inkIn (lastGainLabel).isEmpty());

    display.unitsInLabels = true;
    display.labelledFrequencies = { 3000.0f };
    display.labelLastGain = display.showZeroLine = display.showGainLines = false;
    // The earlier width was measured without units, so the same label must now be wider. The 300
    // Hz label has gone from the list of labelled frequencies, but its grid line still crosses the
    // box.
    EXPECT_GT (inkIn (highLabel).getWidth(), shortLabelWidth);
    EXPECT_LE (inkIn (lowLabel).getWidth(), 2) << "the line alone";
    EXPECT_FALSE (inkIn (firstGainLabel).isEmpty());
    EXPECT_TRUE (inkIn (lastGainLabel).isEmpty());
    EXPECT_TRUE (inkIn ({ 100, 0, 1, 400 }).isEmpty());

    display.showBackground = true;
    EXPECT_NEAR (alphaAt ({ 100, 50 }), 0x82, 1);
    // Halfway between the two alphas, (130 + 70) / 2 = 100, which shows a gradual change and not a
    // step.
    EXPECT_NEAR (alphaAt ({ 100, 180 }), (0x82 + 0x46) / 2, 2);
    EXPECT_NEAR (alphaAt ({ 100, 300 }), 0x46, 1);
}

TEST_F (EQPainting, HandlesShowTheirBandsState)
{
    display.showHandles = true;
    // With numbers off, the centre pixel shows the handle's own colour.
    display.showBandNumbers = false;
    display.fontScale = 2.0f;
    setBand (1, { .frequency = 1000.0f, .active = false });

    const auto outerDisc = lowHandle + Point (0, 14), markerRing = lowHandle + Point (0, 9);
    EXPECT_THAT (colourAt (lowHandle), IsColour (red));
    EXPECT_NEAR (alphaAt (outerDisc), 0x80, 2);
    EXPECT_THAT (colourAt (highHandle), IsColour (juce::Colours::grey));

    display.useHandleColour = true;
    display.selectionMarkerColour = juce::Colours::blue;
    test::click (display, lowHandle);
    // The click selects the band, and only then do the white disc and the marker's ring apply. The
    // ring is probed at 9 pixels from the centre and the disc at 14.
    EXPECT_THAT (colourAt (outerDisc), IsColour (juce::Colours::white));
    EXPECT_THAT (colourAt (markerRing), IsColour (juce::Colours::blue));

    setBand (1, { .frequency = 1000.0f, .enabled = false });
    EXPECT_EQ (alphaAt (highHandle), 0);
}

TEST_F (EQPainting, BadgesBracketTheHandleOnTheirSides)
{
    display.showHandles = display.showBadges = true;
    display.showBandNumbers = false;

    for (const auto& [badge, sides] : { std::pair { Display::noBadge, "" },
                                        { Display::leftBadge, "L" },
                                        { Display::rightBadge, "R" },
                                        { Display::aboveAndBelowBadge, "TB" },
                                        { Display::leftAndRightBadge, "LR" } })
    {
        setBand (1, { .frequency = 1000.0f, .badge = badge });
        std::string found;

        // A pixel at -12 covers -12 to -11 and one at 11 covers 11 to 12, so the probes are
        // symmetrical about the handle. Sides are collected in the order L, R, T, B, which the
        // expected strings must follow.
        for (const auto& [side, offset] :
             { std::pair { 'L', Point (-12, 0) }, { 'R', { 11, 0 } }, { 'T', { 0, -12 } }, { 'B', { 0, 11 } } })
            if (alphaAt (highHandle + offset) > 0x80)
                found += side;

        EXPECT_EQ (found, sides);
    }
}

TEST_F (EQPainting, FillsMarkTheSumThenTheHoveredBandThenThePressedOne)
{
    display.showFills = display.showResponseCurve = true;
    setBand (0, { .frequency = 100.0f }, flat (6.0));
    setBand (1, { .frequency = 1000.0f, .type = Display::lowPass }, flat (-2.0));

    // The sum is 6 - 2 = 4 dB, at row 139, and the low band alone reaches row 108.5. Row 170 is
    // therefore under both, while row 120 is filled only when the low band has its own fill.
    const Point underSum (500, 170), underLowBand (500, 120), nearBottom (500, 380);
    EXPECT_THAT (colourAt (underSum), IsColour (display.fillColour));
    EXPECT_EQ (alphaAt (underLowBand), 0);

    // The second row continues from the first: the fill has alpha 0.1 after 11 hovers and 0.3
    // after 40 more, so it fades in gradually.
    for (const auto& [ticks, alpha] : { std::pair { 11, 0.1 }, { 40, 0.3 } })
    {
        for (int i = 0; i < ticks; ++i)
            hover (lowHandle);

        EXPECT_NEAR (alphaAt (underLowBand), alpha * 255.0, 3.0);
    }

    hover (highHandle);
    test::click (display, highHandle);
    // The pressed band's curve lies at -2 dB, row 230.5. Row 170 is above it, so an empty pixel
    // there shows that the fill of the sum has given way.
    EXPECT_EQ (alphaAt (underSum), 0);
    EXPECT_THAT (colourAt (nearBottom), IsColour (green.withAlpha (0.2f))) << "a pass band's area reaches the bottom";

    display.gradientSelectedFill = true;
    // The gradient rises from nothing at the curve, row 230.5, to 0.8 at row 398. At row 380 that
    // is 204 * 149.5 / 167.5, about 182.
    EXPECT_NEAR (alphaAt (nearBottom), 0.8 * 255.0 * (380.0 - 230.5) / (398.0 - 230.5), 5.0);
}

TEST_F (EQPainting, WithoutHoverOnlyTheAltModeCurvesRemain)
{
    display.showHandles = true;
    setBand (0, { .frequency = 100.0f, .altMode = true }, flat (2.0), flat (8.0));
    setBand (1, { .frequency = 1000.0f }, flat (-4.0));
    // The response curve is off, so the 8 dB found here is the alt-mode band's second section
    // drawn as a curve of its own. The other band's curve, at -4 dB on row 261, has to wait for
    // showAllBandCurves.
    EXPECT_NEAR (curveDbAt (800), 8.0, 0.1);

    display.showAllBandCurves = true;
    EXPECT_GT (alphaAt ({ 800, 261 }), 0);

    test::moveAway();
    EXPECT_EQ (inkIn().getVerticalRange(), juce::Range (77, 79));

    display.idleOutlines = 0.0f;
    EXPECT_TRUE (inkIn().isEmpty());

    display.bandsOnlyOnHover = false;
    EXPECT_NEAR (alphaAt (lowHandle), 0xff, 2);
}

TEST_F (EQPainting, ReadoutsFollowThePointerWhileAHandleIsHeld)
{
    display.showFrequencyReadout = display.showNoteName = display.showGainReadout = true;
    display.fontScale = 2.0f;
    const auto fontHeight = 996.0f * 0.022f;

    // The frequency box is 156 wide and centred on the pointer, 400 - 78 = 322, and the gain box
    // starts 24 above it, at 126. A gain of 0.5 is -6.02 dB, shown with one decimal.
    pressAndMove (lowHandle, { 400, 150 });
    setBand (0, { .frequency = 123.456f, .gain = 0.5f });
    EXPECT_TRUE (showsText ("123.5 Hz (B)", { 322, 378, 156, 30 }, fontHeight, juce::Justification::centred));
    EXPECT_TRUE (showsText ("-6.0 dB", { 912, 126, 88, 30 }, fontHeight, juce::Justification::topLeft));

    display.showNoteName = false;
    setBand (0, { .frequency = 20.0f, .type = Display::highPass });
    // Centred on 10, the box would start at -68, off the display; the text is expected in a box
    // starting at 68 instead.
    test::moveTo (display, { 10, 150 });
    EXPECT_TRUE (showsText ("20.0 Hz", { 68, 378, 156, 30 }, fontHeight, juce::Justification::centred));
    EXPECT_TRUE (inkIn ({ 500, 0, 500, 400 }).isEmpty()) << "a pass band has no gain to show";

    test::release();
    EXPECT_TRUE (inkIn().isEmpty());
}

TEST_F (EQPainting, TheSecondaryMarkerShowsTheBandsEdges)
{
    display.showSecondaryMarker = true;
    display.secondaryGainModifier = juce::ModifierKeys::ctrlModifier;
    const test::HeldKeys keys (display.secondaryGainModifier);

    // A Q of 2/3 spans two octaves: 500 Hz at 486.7 and 2 kHz at 659.1.
    for (const auto& [type, edges] : { std::pair { Display::peak, juce::Range (486, 660) },
                                       { Display::lowShelf, { 658, 660 } },
                                       { Display::lowPass, { 486, 488 } } })
    {
        setBand (1, { .frequency = 1000.0f, .q = 2.0f / 3.0f, .type = type });
        pressAndMove (highHandle, { 600, 100 });
        EXPECT_EQ (inkIn().getHorizontalRange(), edges) << type;
        // Ends the press so that the next type starts from a fresh one.
        test::release();
    }
}

TEST_F (EQPainting, TheSelectionAndTheCurvePointShowOnlyWhileTheyApply)
{
    display.selectionEnabled = display.freeBandMode = true;

    // Dragging up and to the left checks that the corners are put in order: the rectangle still
    // starts at its top left and has a positive size.
    pressAndMove ({ 300, 150 }, { 100, 50 });
    EXPECT_EQ (inkIn(), Area (100, 50, 200, 100));
    EXPECT_NEAR (alphaAt ({ 200, 100 }), 0x33, 2);
    test::release();
    EXPECT_TRUE (inkIn().isEmpty());

    // The icon's box is 14 pixels wide, 24 above the point. A low-pass sketch is high at its left, a high-pass is not.
    for (const auto& [x, highAtLeft] : { std::pair { 970, true }, { 50, false } })
    {
        // With no sections set the curve is flat, so the point lies on plotMiddle at either end.
        hover ({ x, plotMiddle });
        EXPECT_NEAR (alphaAt ({ x, plotMiddle }), 0x96, 2);
        EXPECT_EQ (inkIn ({ x - 7, plotMiddle - 24, 3, 4 }).isEmpty(), ! highAtLeft);
        EXPECT_EQ (inkIn ({ x + 4, plotMiddle - 24, 3, 4 }).isEmpty(), highAtLeft);
    }

    hover ({ 50, 100 });
    EXPECT_TRUE (inkIn().isEmpty());
}

TEST (NoteNames, NameTheNearestNote)
{
    // Nearest is meant in hertz, not in pitch. A is 440 and Bb 466.16, with their mean at 453.08,
    // so 453 is still A although it is just past the geometric midpoint of 452.9. A negative or
    // NaN frequency must give an empty name.
    const std::pair<float, const char*> notes[] {
        { 440.0f, "A" },    { 453.0f, "A" },  { 454.0f, "Bb" },   { 16.35f, "C" },
        { 16.0f, "" },      { 8372.0f, "C" }, { 19912.0f, "Eb" }, { 19950.0f, "" },
        { 25000.0f, "Eb" }, { -1.0f, "" },    { 277.18f, "C#" },  { std::numeric_limits<float>::quiet_NaN(), "" },
    };

    for (const auto& [frequencyHz, name] : notes)
        EXPECT_EQ (noteNameForFrequency (frequencyHz), name) << frequencyHz;
}
} // namespace

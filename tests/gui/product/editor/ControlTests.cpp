/*
 * Works the plugin's editor with the pointer at fixed spots of its panel and compares the result
 * with the processor's parameters. Checks run in both directions: a gesture has to reach its
 * parameter, and an automated parameter has to reach the widget, which may take some turns of the
 * message loop. Controls covers knobs, sliders, switches, arrows, tabs, captions and the bypass,
 * and FilterSection covers the handles and the curve of the filter display. Widgets are looked up
 * by position, so a moved or covered widget fails its test.
 */
#include "tests/gui/product/editor/EditorTest.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public EditorTest
{
protected:
    struct Knob
    {
        const char* id;
        spot::Point position;
        const char* caption;
        float start;

        /** 75 of the 300 pixels of a sweep higher, on the parameter's own grid. */
        float raised;
        const char* raisedText;
    };

    // Goes once around the loop: automation moves the slider and its glow, then a drag moves the
    // parameter and the glow follows. The knob has to be on show already, with its tab or panel
    // open.
    void checkKnob (const Knob& knob)
    {
        SCOPED_TRACE (knob.id);
        auto* slider = dynamic_cast<juce::XLVSlider*> (panel().getComponentAt (knob.position));
        // The glow is a separate component in the same place, and there has to be exactly one.
        const auto glows = findAt<XLV::FilmstripComponent> (knob.position);
        ASSERT_NE (slider, nullptr);
        ASSERT_EQ (glows.size(), 1u);

        automate (knob.id, knob.start);
        const auto normalised = parameter (knob.id).getValue();
        // The slider holds the real value and the glow the normalised one, and both have to arrive
        // before the drag, which starts from the slider's value.
        EXPECT_TRUE (test::waitUntil (
            [&] { return std::abs (slider->getValue() - knob.start) < 1e-4 && glows[0]->getValue() == normalised; }));

        // Taken before the drag. Later the knob's own entry is replaced and the rest compared, so
        // a drag that moved another parameter as well would fail.
        auto expected = getAll();
        EXPECT_TRUE (shows (knob.caption));

        test::moveTo (panel(), knob.position);
        test::press();
        test::moveBy ({ 0, -75 });

        EXPECT_NEAR (get (knob.id), knob.raised, 1e-4);
        EXPECT_EQ (glows[0]->getValue(), parameter (knob.id).getValue());
        EXPECT_EQ (slider->getTextFromValue (slider->getValue()), juce::String::fromUTF8 (knob.raisedText));
        EXPECT_NE (slider->getPopupDisplay(), nullptr);
        // The popup with the value takes the caption's place until the pointer has left.
        EXPECT_FALSE (shows (knob.caption));

        test::release();
        // Releasing the button is not enough, as a knob under the pointer keeps its caption
        // hidden.
        test::moveAway();

        expected[knob.id] = get (knob.id);
        EXPECT_EQ (getAll(), expected);
        EXPECT_TRUE (shows (knob.caption));
    }

    juce::Image pictureAt (spot::Point position) const
    {
        // There has to be an image at the position, because back() must not be called on an empty
        // result. Of several, the last one found counts.
        return findAt<juce::ImageComponent> (position).back()->getImage();
    }

    /** The pixels of a widget alone. */
    static std::vector<juce::uint32> draw (juce::Component& widget)
    {
        const auto image = widget.createComponentSnapshot (widget.getLocalBounds());
        std::vector<juce::uint32> pixels;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                pixels.push_back (image.getPixelAt (x, y).getARGB());

        return pixels;
    }
};

TEST_F (Controls, EveryKnobDrivesItsParameterAloneAndFollowsIt)
{
    openLarge();
    checkKnob ({ ids::delayTime, spot::timeKnob, "TIME", 1000, 1632, "1632 ms" });
    // MIX, for example, gains 25 from 75 of 300 pixels, a quarter of a span of 100.
    checkKnob ({ ids::mix, spot::mixKnob, "MIX", 10, 35, "35%" });
    checkKnob ({ ids::in, { 38, 570 }, "IN", -24, -6, "-6 dB" });
    checkKnob ({ ids::out, { 1209, 570 }, "OUT", -12, 6, "6 dB" });

    toggleAdvancedPanel();
    checkKnob ({ ids::characterLeak, { 729, 648 }, "LEAK", 10, 35, "35%" });
    checkKnob ({ ids::characterNoise, { 863, 648 }, "NOISE", 20, 45, "45%" });
    checkKnob ({ ids::characterGrit, { 997, 648 }, "GRIT", 30, 55, "55%" });
    checkKnob ({ ids::characterDrive, { 1131, 648 }, "DRIVE", 40, 65, "65%" });

    click (spot::modulationTab);
    checkKnob ({ ids::modulationStereo, { 863, 648 }, "STEREO", 10.1f, 55.1f, "55.1\xc2\xb0" });
    checkKnob ({ ids::modulationRate, { 997, 648 }, "RATE", 14, 15, "15.000 Hz" });
    checkKnob ({ ids::modulationDepth, { 1131, 648 }, "DEPTH", 50, 75, "75%" });

    // With sync on, the knob in the same place drives the note length instead of the time.
    set (ids::delaySync, 1);
    checkKnob ({ ids::delayNote, spot::timeKnob, "TIME", 15, 18, "1 bar" });
}

TEST_F (Controls, SlidersAndDraggableTextsDriveTheirParametersAndFollowThem)
{
    struct Case
    {
        const char* id;
        spot::Point start, distance;
        float from, to;
    };

    // A line jumps to the pointer, and a text sweeps its range in 60 pixels.
    const Case cases[] {
        { ids::delayFeedback, { 320, 362 }, { 44, 0 }, 7, 50 }, { ids::delayGlide, { 320, 429 }, { 200, 0 }, 7, 100 },
        { ids::pitch1, { 674, 448 }, { -66, 0 }, 8, 3 },        { ids::pitch2, { 1049, 448 }, { 66, 0 }, 2, 9 },
        { ids::pitch1, { 674, 330 }, { 0, -20 }, 1, 5 },        { ids::pitch2, { 1049, 330 }, { 0, 30 }, 12, 6 },
        { ids::loopLength, { 1077, 47 }, { 0, -40 }, 0, 2 }
    };

    openLarge();

    for (const auto& each : cases)
    {
        SCOPED_TRACE (each.id);
        auto* slider = dynamic_cast<juce::Slider*> (panel().getComponentAt (each.start));
        ASSERT_NE (slider, nullptr);

        automate (each.id, each.from);
        // A text is dragged relative to the slider's value, so the automated one has to arrive
        // first.
        EXPECT_TRUE (test::waitUntil ([&] { return slider->getValue() == each.from; }));

        test::drag (panel(), each.start, each.distance);
        EXPECT_EQ (get (each.id), each.to);
    }

    // The labels show texts and not the raw values: the cases above leave pitch1 at 5, which reads
    // "-5", pitch2 at 6, which reads "+0", and the loop length at 2.
    EXPECT_EQ (findAt<juce::Label> ({ 674, 330 }).at (0)->getText(), "-5");
    EXPECT_EQ (findAt<juce::Label> ({ 1049, 330 }).at (0)->getText(), "+0");
    EXPECT_TRUE (shows ("2 bars"));

    // The glide was left at 100, and a double-click on its line resets it to 0.
    test::doubleClick (panel(), { 320, 429 });
    EXPECT_EQ (get (ids::delayGlide), 0);
}

TEST_F (Controls, EverySwitchDrivesItsParameterAndFollowsIt)
{
    const std::pair<const char*, spot::Point> switches[] {
        { ids::delaySync, { 331, 292 } },    { ids::pingPong, { 401, 292 } },    { ids::pitch1Bypass, { 608, 228 } },
        { ids::pitch2Bypass, { 981, 228 } }, { ids::filterPower, { 259, 563 } }, { ids::bypass, { 831, 46 } }
    };
    open();
    toggleAdvancedPanel();

    for (const auto& [id, position] : switches)
    {
        SCOPED_TRACE (id);
        // Taking the state as found lets the check work for switches that start on as well as off.
        const auto before = get (id);
        const auto* button = dynamic_cast<juce::Button*> (panel().getComponentAt (position));
        ASSERT_NE (button, nullptr);

        click (position);
        EXPECT_EQ (get (id), 1 - before);

        automate (id, before);
        EXPECT_TRUE (test::waitUntil ([&] { return button->getToggleState() == (before != 0); }));
    }
}

TEST_F (Controls, ArrowsStepAndWrapAround)
{
    open();
    toggleAdvancedPanel();
    click (spot::modulationTab);

    // Starts from "1 bar". The second step wraps from the first choice to the last, and the third
    // wraps back.
    for (const auto& [arrow, text] : { std::pair { spot::loopLeft, "1/2" },
                                       { spot::loopLeft, "4 bars" },
                                       { spot::loopRight, "1/2" },
                                       { spot::loopRight, "1 bar" } })
    {
        click (arrow);
        EXPECT_EQ (parameter (ids::loopLength).getCurrentValueAsText(), text);
        EXPECT_TRUE (shows (text));
    }

    for (const auto& [arrow, text, picture] : { std::tuple { spot::waveLeft, "Random", DROVANEL_PICTURE (Random_Icon) },
                                                { spot::waveRight, "Triangle", DROVANEL_PICTURE (Trianglewave_Icon) },
                                                { spot::waveRight, "Sawtooth", DROVANEL_PICTURE (Sawwave_Icon) },
                                                { spot::waveRight, "Sine", DROVANEL_PICTURE (Sinewave_Icon) } })
    {
        click (arrow);
        EXPECT_EQ (parameter (ids::modulationWave).getCurrentValueAsText(), text);
        // Comparing two JUCE images asks whether they share the same pixel data and not whether
        // they look alike, so the icon has to be the very image that the macro gives.
        EXPECT_TRUE (pictureAt ({ 730, 648 }) == picture);
    }
}

TEST_F (Controls, ArrowsStartFromTheAutomatedValue)
{
    open();
    auto& left = dynamic_cast<juce::Button&> (*panel().getComponentAt (spot::loopLeft));

    // Without the message loop, which would let the tree catch up. The second step ends on the value that the tree
    // holds.
    automate (ids::loopLength, 3);
    // Calls the handler directly, so no event has to pass through the message loop. The step has
    // to start from the automated 3.
    left.onClick();
    EXPECT_EQ (get (ids::loopLength), 2);

    // The tree still holds the 2 from the first step. Starting from it would give 1, and skipping
    // the write because the tree already has a 2 would leave the parameter at 3.
    automate (ids::loopLength, 3);
    left.onClick();
    EXPECT_EQ (get (ids::loopLength), 2);
}

TEST_F (Controls, TabsShowOnlyWhileTheAdvancedPanelIsOpen)
{
    // Lists the visible ones among four captions: FILTER shows on both tabs, DRIVE belongs to one,
    // DEPTH and WAVE to the other.
    const auto shownCaptions = [this]
    {
        std::vector<std::string> shown;

        for (const auto* caption : { "FILTER", "DRIVE", "DEPTH", "WAVE" })
            if (shows (caption))
                shown.push_back (caption);

        return shown;
    };

    open();
    EXPECT_THAT (shownCaptions(), IsEmpty());

    // The OUT knob lies where the MODULATION tab will be.
    click ({ 1200, 560 });
    toggleAdvancedPanel();
    EXPECT_THAT (shownCaptions(), ElementsAre ("FILTER", "DRIVE"));

    click (spot::modulationTab);
    EXPECT_THAT (shownCaptions(), ElementsAre ("FILTER", "DEPTH", "WAVE"));
    // The open tab's label is fully opaque and the other one is dimmed.
    EXPECT_EQ (findLabel ("MODULATION")->getAlpha(), 1.0f);
    EXPECT_NEAR (findLabel ("CHARACTER")->getAlpha(), 0.2f, 0.01f);

    // The wave's picture and the filter's area both begin above the closed panel's lower edge.
    toggleAdvancedPanel();
    EXPECT_THAT (shownCaptions(), IsEmpty());
    // The background is what remains at the wave picture's place, so the picture itself has to be
    // hidden.
    EXPECT_TRUE (pictureAt ({ 730, 614 }) == DROVANEL_PICTURE (Background_minimized));
    EXPECT_NE (dynamic_cast<juce::Slider*> (panel().getComponentAt (75, 590)), nullptr);

    // Closing the panel must not forget the chosen tab.
    toggleAdvancedPanel();
    EXPECT_THAT (shownCaptions(), ElementsAre ("FILTER", "DEPTH", "WAVE"));

    click (spot::characterTab);
    EXPECT_THAT (shownCaptions(), ElementsAre ("FILTER", "DRIVE"));
}

TEST_F (Controls, HoveredCaptionStaysHiddenThroughOtherChanges)
{
    open();
    toggleAdvancedPanel();
    test::moveTo (panel(), { 1131, 648 });

    // An unrelated change updates the panel while the pointer rests on DRIVE, and must not bring
    // the caption back.
    set (ids::filterPower, 1);
    EXPECT_FALSE (shows ("DRIVE"));

    test::moveTo (panel(), spot::size);
    EXPECT_TRUE (shows ("DRIVE"));
    EXPECT_TRUE (
        test::waitUntil ([this] { return panel().hintLabel.getText() == "Resizes the plugin's GUI window."; }));

    // The hint comes after a wait but goes at once, so this check does not wait.
    test::moveAway();
    EXPECT_EQ (panel().hintLabel.getText(), "");
}

TEST_F (Controls, BypassPutsOutEveryLightAndRestoresThoseThatWereOn)
{
    // The glows' colours are far from grey, and the only red is the bypass light's own.
    const auto countColouredPixels = [] (const std::vector<juce::uint32>& pixels)
    {
        // Grey has as much blue as red and a red light has less, so neither is counted.
        return std::count_if (pixels.begin(), pixels.end(),
                              [] (juce::uint32 argb)
                              { return juce::Colour (argb).getBlue() - juce::Colour (argb).getRed() > 48; });
    };

    // The upper end of each range turns these lights fully on.
    for (const auto* id : { ids::delayFeedback, ids::pitch1, ids::filterPower, ids::pingPong })
        set (id, parameter (id).getNormalisableRange().end);

    set (ids::pitch2Bypass, 0);
    openLarge();
    toggleAdvancedPanel();
    click (spot::modulationTab);
    // A hovered widget could look different, and the drawings are later compared pixel by pixel.
    test::moveAway();
    // Ticks by hand so that the lights have caught up before the picture is taken.
    editor->timerTick();

    const auto lit = draw (panel());
    EXPECT_GT (countColouredPixels (lit), 10'000);

    set (ids::bypass, 1);
    editor->timerTick();
    EXPECT_EQ (countColouredPixels (draw (panel())), 0);
    EXPECT_NEAR (findLabel ("DELAY")->getAlpha(), 0.2f, 0.01f);
    // The highlight is still there under bypass, but drawn without colour.
    EXPECT_TRUE (panel().step2Highlight.isVisible());

    set (ids::bypass, 0);
    editor->timerTick();
    // Leaving bypass has to bring back the same picture to the pixel.
    EXPECT_TRUE (draw (panel()) == lit);

    // The step that is off was grey all along.
    EXPECT_EQ (countColouredPixels (draw (*findLabel ("+12"))), 0);
    EXPECT_EQ (countColouredPixels (draw (*panel().getComponentAt (1049, 448))), 0);

    set (ids::bypass, 1);
    // A newly opened editor has to start out dark, with no change of the parameter to tell it so.
    close();
    open();
    EXPECT_EQ (countColouredPixels (draw (panel())), 0);
}

// Opens the editor with known cut-offs and finds the filter display by its position, so the tests
// can work in the display's own coordinates.
class FilterSection : public EditorTest
{
protected:
    static constexpr int highPass = DrovanelEQComponent::highPassBand, lowPass = DrovanelEQComponent::lowPassBand;

    void SetUp() override
    {
        // Set before the editor opens, so the display starts with these cut-offs.
        set (ids::highPass, 100);
        set (ids::lowPass, 5000);
        openLarge();
        toggleAdvancedPanel();
        display = dynamic_cast<DrovanelEQComponent*> (panel().getComponentAt (300, 660));
        ASSERT_NE (display, nullptr);
    }

    // Rounded to a whole pixel, as the simulated pointer needs.
    spot::Point handle (int band) const { return display->getHandlePosition (band).roundToInt(); }

    /** Lets the display catch up with the parameters and the pointer. */
    void refresh() const
    {
        // Runs the timers' work directly, so a test need not wait for them.
        findAt<EQContainer> ({ 300, 660 }).at (0)->timerCallback (EQContainer::refreshTimer);
        display->timerCallback();
        test::deliverMessages();
    }

    DrovanelEQComponent* display = nullptr;
};

TEST_F (FilterSection, DragsAndTheWheelReachTheFourParameters)
{
    const auto dragHandle = [this] (int band, float hz, float resonance)
    {
        // Turns the wanted values into a pixel and drags by the distance from where the handle is
        // now. The refresh afterwards lets the next call find the handle in its new place.
        const auto target = juce::Point (display->frequencyToX (hz), display->qToY (resonance)).roundToInt();
        test::drag (*display, handle (band), target - handle (band));
        refresh();
    };

    // A pixel is 1.7 % in frequency and 0.014 in resonance.
    dragHandle (highPass, 300, 0.5f);
    // The tolerances are a little over one pixel: 1.7 % of 300 is 5.1, and of 2000 it is 34.
    EXPECT_NEAR (get (ids::highPass), 300, 6);
    EXPECT_NEAR (get (ids::highPassResonance), 0.5f, 0.02f);
    EXPECT_EQ (get (ids::lowPass), 5000);
    EXPECT_EQ (get (ids::lowPassResonance), 0);

    dragHandle (lowPass, 2000, 0.95f);
    EXPECT_NEAR (get (ids::lowPass), 2000, 40);
    // The drag aims at 0.95, but the resonance ends at 0.8.
    EXPECT_FLOAT_EQ (get (ids::lowPassResonance), 0.8f);
    EXPECT_NEAR (get (ids::highPass), 300, 6);

    // A notch is 0.8 * 0.1 * 50 / 256 = 0.016, which the parameter's grid makes 0.02.
    for (const auto& [band, id] :
         { std::pair { highPass, ids::highPassResonance }, { lowPass, ids::lowPassResonance } })
    {
        const auto before = get (id);
        test::moveTo (*display, handle (band));
        // The display has to notice which handle is under the pointer before the wheel turns.
        refresh();
        test::turnWheel (-3);
        // Three notches of 0.02 make 0.06.
        EXPECT_NEAR (get (id), before - 0.06f, 0.001f);
    }
}

TEST_F (FilterSection, CurveHasTheFiltersGainAtEachCutOff)
{
    set (ids::highPassResonance, 0.4f);
    refresh();
    const auto image = display->createComponentSnapshot (display->getLocalBounds());

    const auto isOnCurve = [&] (float hz, float gain)
    { return ! image.getPixelAt ((int) display->frequencyToX (hz), (int) display->gainToY (gain)).isTransparent(); };

    // At its cut-off a second-order filter's gain is its Q, and the other filter is far enough away.
    EXPECT_TRUE (isOnCurve (100, 0.707f + 2.793f * 0.4f));
    EXPECT_TRUE (isOnCurve (5000, 0.707f));
    EXPECT_TRUE (isOnCurve (1000, 1.0f));
    // The curve must have left the height that it would have without resonance.
    EXPECT_FALSE (isOnCurve (100, 0.707f));
}

TEST_F (FilterSection, PressedHandleFollowsAutomationWithoutRoundingIt)
{
    test::click (*display, handle (highPass));
    // A pixel is about 0.014 of resonance, so a handle that wrote its rounded position back would
    // turn 0.37 into a neighbouring value.
    automate (ids::highPassResonance, 0.37f);

    EXPECT_TRUE (test::waitUntil ([this] { return handle (highPass).y == juce::roundToInt (display->qToY (0.37f)); }));
    // Two refreshes give the handle the chance to write back, and the tolerance is far finer than
    // a pixel.
    refresh();
    refresh();
    EXPECT_NEAR (get (ids::highPassResonance), 0.37f, 1e-4f);
}
} // namespace

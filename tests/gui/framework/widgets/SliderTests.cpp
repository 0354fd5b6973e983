/*
 * Sends simulated mouse and keyboard input to an InvisibleSlider and checks the value, text or hit
 * area that results. The fixture puts the slider in a window at a known value, and each test
 * changes a few public settings and then acts as a user would. Where no sensitivity is set, a drag
 * over the range of 100 moves the value by 1 per pixel, so the expected results can be worked out
 * by hand. The last two tests bind the slider to a processor's parameter, where the attachment
 * takes over the reset behaviour.
 */
#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/InvisibleSlider.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

using namespace juce;

namespace
{
/** A slider from 0 to 100 at 20, with a default of 50, in the middle of a window. */
class Sliders : public testing::Test
{
protected:
    Sliders()
    {
        panel.setSize (400, 400);
        slider.setupSlider (&panel, &look, Slider::RotaryVerticalDrag);
        slider.setPopupDisplayEnabled (false, false, nullptr);
        slider.setBounds (100, 100, 200, 200);
        // The range has to come before the value: a JUCE slider starts out with 0 to 10 and would
        // cut the 20 down to 10.
        slider.setRange (0.0, 100.0);
        slider.setValue (20.0);
        // The false keeps a double-click from resetting, while the 50 stays stored as the value
        // that the other resets return to.
        slider.setDoubleClickReturnValue (false, 50.0);
    }

    // The style is set first because JUCE expects a two-value style when both values are given.
    // The single value of 20 is left as it was.
    void useTwoThumbs (Slider::SliderStyle style)
    {
        slider.setSliderStyle (style);
        slider.setMinAndMaxValues (25.0, 75.0);
    }

    // The position is in the slider's own coordinates, and the default is its centre. An empty
    // text types nothing, so Return then commits what the editor opened with.
    void enter (const String& text, Point<int> where = { 100, 100 })
    {
        test::doubleClick (slider, where);
        test::type (text);
        test::pressReturn();
    }

    // The editor is a child of the panel, not of the slider, and must be its last one. The cast
    // throws if some other component comes last.
    TextEditor& getEditor() { return dynamic_cast<TextEditor&> (*panel.getChildren().getLast()); }

    // Declared ahead of the slider that uses it, so that it is destroyed after it.
    XLVLookAndFeel look { {}, 0 };
    Component panel;
    InvisibleSlider slider;
    test::Window window { panel };
};

TEST_F (Sliders, ShiftSwitchesToFineDraggingAndBackWithinOneDrag)
{
    // The whole range now takes 200 pixels, so 40 pixels up add 20 and give 40.
    slider.dragSensitivity = 200.0f;
    test::moveTo (slider);
    test::press();
    test::moveBy ({ 0, -40 });
    EXPECT_NEAR (slider.getValue(), 20.0 + 100.0 * 40 / 200, 1e-9);

    {
        // The whole distance since the press is measured again at a fifth of the speed: 50 pixels
        // of 1000 add 5, so the value falls from 40 to 25.
        const test::HeldKeys shift (ModifierKeys::shiftModifier);
        test::moveBy ({ 0, -10 });
        EXPECT_NEAR (slider.getValue(), 20.0 + 100.0 * 50 / 1000, 1e-9);
    }

    // With shift released, all 60 pixels count at full speed again, which gives 50.
    test::moveBy ({ 0, -10 });
    EXPECT_NEAR (slider.getValue(), 20.0 + 100.0 * 60 / 200, 1e-9);
    test::release();

    // A factor of 2 stretches the range to 400 pixels. This drag starts from the 50 that the last
    // one left, and its 40 pixels add 10.
    slider.fineDragFactor = 2.0f;
    const test::HeldKeys shift (ModifierKeys::shiftModifier);
    test::drag (slider, { 0, -40 });
    EXPECT_NEAR (slider.getValue(), 50.0 + 100.0 * 40 / 400, 1e-9);
}

TEST_F (Sliders, AnInvertedSliderFallsWhenDraggedUp)
{
    slider.inverted = true;
    test::drag (slider, { 0, -15 });

    EXPECT_NEAR (slider.getValue(), 5.0, 1e-9);
}

TEST_F (Sliders, CtrlClickResetsAndHoldsWhileAltClickResetsAndDragsOn)
{
    struct Case
    {
        bool altClickResets;
        int keys;
        // Drags of 10 pixels from 20 end at 30 if nothing resets. A reset that holds stays at 50,
        // and one that drags on ends at 60. The altClickResets flag moves the reset from ctrl to
        // alt, and both keys together then reset nothing.
        double valueAfterDrag;
    };

    constexpr int ctrl = ModifierKeys::ctrlModifier;
    constexpr int alt = ModifierKeys::altModifier;

    // The plain drag comes first, to leave a press behind from which a later drag could wrongly go on.
    for (const auto& c : { Case { false, 0, 30.0 }, Case { false, ctrl, 50.0 }, Case { false, alt, 30.0 },
                           Case { true, alt, 60.0 }, Case { true, ctrl, 30.0 }, Case { true, ctrl | alt, 30.0 } })
    {
        // Each case needs the 20 back, as the one before has moved the value.
        slider.setValue (20.0);
        slider.altClickResets = c.altClickResets;
        const test::HeldKeys keys (c.keys);
        test::drag (slider, { 0, -10 });

        EXPECT_NEAR (slider.getValue(), c.valueAfterDrag, 1e-9) << c.altClickResets << ", keys " << c.keys;
    }
}

TEST_F (Sliders, DoubleClickResetsOnlyWhenAskedToAndEntryIsOff)
{
    slider.valueEntryEnabled = false;
    test::doubleClick (slider);
    EXPECT_NEAR (slider.getValue(), 20.0, 1e-9);

    // The default of 50 applies although JUCE's own double-click return is still off.
    slider.resetOnDoubleClick = true;
    test::doubleClick (slider);
    EXPECT_EQ (slider.getValue(), 50.0);
    EXPECT_FALSE (getEditor().isVisible());
}

TEST_F (Sliders, AResetIsAGestureThatAHostCanRecord)
{
    juce::StringArray events;
    slider.onDragStart = [&] { events.add ("begin"); };
    slider.onValueChange = [&] { events.add ("change"); };
    slider.onDragEnd = [&] { events.add ("end"); };
    // The fixture's setValue notifies asynchronously. Its pending change is delivered here and
    // then cleared, or it would be recorded as part of the click.
    test::deliverMessages();
    events.clear();

    const test::HeldKeys ctrl (ModifierKeys::ctrlModifier);
    test::click (slider);
    EXPECT_EQ (events.joinIntoString (" "), "begin change end");
}

TEST_F (Sliders, ClicksStepAndWrapButDragsDoNot)
{
    slider.clickToStep = true;
    slider.setRange (0.0, 3.0, 1.0);
    slider.setValue (0.0);

    // Four clicks pass through all four values of the range, the last one wrapping from 3 to 0.
    for (const auto expected : { 1.0, 2.0, 3.0, 0.0 })
    {
        test::click (slider);
        EXPECT_EQ (slider.getValue(), expected);
    }

    // Sideways movement does not turn a vertical-drag knob, so a value other than 0 would mean
    // that the release had been taken for a click.
    test::drag (slider, { 30, 0 });
    EXPECT_EQ (slider.getValue(), 0.0);
}

TEST_F (Sliders, ADisabledSliderKeepsItsValueThroughEveryGesture)
{
    // With an interval of 1, a click that got through would have a step to take.
    slider.setRange (0.0, 100.0, 1.0);
    slider.setEnabled (false);
    test::doubleClick (slider);
    EXPECT_FALSE (getEditor().isVisible());

    slider.clickToStep = true;
    test::click (slider);
    EXPECT_EQ (slider.getValue(), 20.0);

    const test::HeldKeys ctrl (ModifierKeys::ctrlModifier);
    test::click (slider);
    EXPECT_EQ (slider.getValue(), 20.0);
}

TEST_F (Sliders, ATypedValueCountsOnReturnAndOnlyThen)
{
    slider.setValueEditorLayout (70.0f, 30.0f, 16.0f, Justification::centred);
    // The typed x and k are dropped, which leaves 2.5 and not 2500.
    enter ("2x.5k");
    EXPECT_EQ (slider.getValue(), 2.5);
    // Both bounds are in the panel's coordinates: 70 by 30 around (200, 200) starts at (165, 185).
    EXPECT_EQ (getEditor().getBounds(), slider.getBounds().withSizeKeepingCentre (70, 30));
    EXPECT_FALSE (getEditor().isVisible());

    // The click at (5, 5) is on the slider but outside the editor, which covers 65 to 135 across
    // and 85 to 115 down. Either way out has to discard the 7.
    const std::function<void()> waysOut[] { test::pressEscape, [this] { test::click (slider, { 5, 5 }); } };

    for (const auto& leave : waysOut)
    {
        test::doubleClick (slider);
        test::type ("7");
        EXPECT_TRUE (getEditor().isVisible());
        leave();
        EXPECT_FALSE (getEditor().isVisible());
        EXPECT_NEAR (slider.getValue(), 2.5, 1e-9);
    }
}

TEST_F (Sliders, AKInTheFormattedValueCountsThousands)
{
    slider.setRange (0.0, 5000.0);
    // The text is the same for any value, so the 1500 can only come from reading "1.5k" back.
    slider.textFromValueFunction = [] (double) { return "1.5k"; };
    enter ({});

    EXPECT_EQ (slider.getValue(), 1500.0);
}

TEST_F (Sliders, SpecialValuesReadAsTheirTextsExceptInTheEditor)
{
    slider.setRange (0.0, 100.0, 1.0);
    // Before any special value is set, 0 has to read as a plain number.
    EXPECT_EQ (slider.getTextFromValue (0.0), "0");

    slider.specialValue1 = 20.0f;
    slider.specialText1 = "Low";
    slider.specialValue2 = 100.0f;
    slider.specialText2 = "Full";

    for (const auto& [value, text] : { std::pair { 20.0, "Low" }, { 100.0, "Full" }, { 21.0, "21" } })
    {
        EXPECT_EQ (slider.getTextFromValue (value), text);
        EXPECT_EQ (slider.getValueFromText (text), value);
    }

    test::doubleClick (slider);
    // The slider is at 20, which reads "Low" elsewhere, but the editor needs a number to edit.
    EXPECT_EQ (getEditor().getText(), "20");
}

TEST_F (Sliders, TypingEditsTheNearerOfTwoThumbsAndATieGoesToTheMaximum)
{
    useTwoThumbs (Slider::TwoValueHorizontal);
    // The thumbs at 25 and 75 lie 50 pixels to either side of the middle of the 200-pixel width.
    const Point<float> middle (100.0f, 100.0f);
    const MouseEvent tie (Desktop::getInstance().getMainMouseSource(), middle, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          &slider, &slider, {}, middle, {}, 1, false);
    EXPECT_EQ (slider.getThumbIndexAt (tie), XLVSlider::maximumThumb);

    // Pixel 110 stands for 55, which is 20 from the maximum but 30 from the minimum.
    enter ("90", { 110, 100 });
    EXPECT_EQ (Range (slider.getMinValue(), slider.getMaxValue()), Range (25.0, 90.0));

    // Values grow upwards here, so pixel 150 stands for 25 and picks the minimum. The typed 95
    // stops at the maximum of 75.
    useTwoThumbs (Slider::TwoValueVertical);
    enter ("95", { 100, 150 });
    EXPECT_EQ (Range (slider.getMinValue(), slider.getMaxValue()), Range (75.0, 75.0)) << "the other is not nudged";
}

TEST_F (Sliders, TwoThumbsHaveNoSingleValueToReset)
{
    useTwoThumbs (Slider::TwoValueHorizontal);
    const test::HeldKeys ctrl (ModifierKeys::ctrlModifier);
    test::click (slider);

    // Read through the value object because JUCE asserts when getValue() is called in a two-value
    // style.
    EXPECT_EQ ((double) slider.getValueObject().getValue(), 20.0);
}

TEST_F (Sliders, ThumbOnlyHitsLieAroundTheThumbsInEitherOrientation)
{
    slider.thumbOnlyHit = true;
    EXPECT_TRUE (slider.hitTest (1, 1)) << "a knob has no thumb";

    // Joins all pixels that are hit into one bounding box. Gaps inside the box do not show, so
    // they need a check of their own.
    const auto getHitArea = [this]
    {
        Rectangle<int> area;

        for (int y = 0; y < slider.getHeight(); ++y)
            for (int x = 0; x < slider.getWidth(); ++x)
                if (slider.hitTest (x, y))
                    area = area.getUnion ({ x, y, 1, 1 });

        return area;
    };

    slider.setValue (25.0);
    slider.setSliderStyle (Slider::LinearVertical);
    // The thumb for 25 is centred on (100, 150), and the pixels less than 20 away on each axis are
    // hit: 81 to 119 and 131 to 169.
    EXPECT_EQ (getHitArea(), Rectangle<int> (81, 131, 39, 39));

    slider.setSliderStyle (Slider::LinearHorizontal);
    EXPECT_EQ (getHitArea(), Rectangle<int> (31, 81, 39, 39));

    useTwoThumbs (Slider::TwoValueVertical);
    // The box spans the thumbs at y = 50 and y = 150, and the next check shows the gap between
    // them.
    EXPECT_EQ (getHitArea(), Rectangle<int> (81, 31, 39, 139));
    EXPECT_FALSE (slider.hitTest (100, 100));

    slider.thumbOnlyHit = false;
    slider.customHitArea = true;
    slider.hitLeft = 10;
    slider.hitTop = 30;
    slider.hitRight = -20;
    slider.hitBottom = -40;
    // Negative right and bottom values count back from the far edges: 200 - 20 = 180 and 200 - 40
    // = 160. The pixel on the left or top limit itself is not hit, hence 11 and 31.
    EXPECT_EQ (getHitArea(), Rectangle<int>::leftTopRightBottom (11, 31, 180, 160));
}

TEST_F (Sliders, AnAttachedSliderDrivesAndFollowsItsParameterAndResetsToItsDefault)
{
    using Processor = test::TestProcessor;
    Processor processor;
    // Both settings are there to be replaced by the attachment: the double-click below no longer
    // resets, and ctrl-click goes to the parameter's 50 instead of 0.
    slider.setDoubleClickReturnValue (true, 0.0);
    slider.valueEntryEnabled = false;
    const XLVSlider::SliderAttachment attachment (processor.parameters, Processor::levelId, slider);
    EXPECT_EQ (slider.getParameter(), processor.parameters.getParameter (Processor::levelId));

    test::setValue (processor, Processor::levelId, 10.0f);
    test::drag (slider, { 0, -15 });
    test::doubleClick (slider);
    // The 15 pixels add 15 to the automated 10, and the double-click leaves the result alone.
    EXPECT_EQ (test::getValue (processor, Processor::levelId), 25.0f);

    const test::HeldKeys ctrl (ModifierKeys::ctrlModifier);
    test::click (slider);
    EXPECT_EQ (test::getValue (processor, Processor::levelId), 50.0f);
}

TEST_F (Sliders, AnUnknownParameterLeavesTheSliderUnbound)
{
    test::TestProcessor processor;
    slider.setDoubleClickReturnValue (true, 7.0);
    const XLVSlider::SliderAttachment attachment (processor.parameters, "unknown", slider);

    EXPECT_EQ (slider.getParameter(), nullptr);
    // Attaching turns the double-click return off even when no parameter is found.
    EXPECT_FALSE (slider.isDoubleClickReturnEnabled());
}
} // namespace

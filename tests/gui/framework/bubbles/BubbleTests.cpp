/*
 * Moves a simulated mouse over widgets and checks when their bubbles appear, what they say and
 * where they point. The message loop really runs, so timeouts and fades take real milliseconds and
 * the waits are chosen around them. Expected positions are in the panel's coordinates: the section
 * starts at (40, 60), which puts the slider at (100, 160) to (200, 260) and the button at (340,
 * 360) to (380, 400).
 */
#include "gui/framework/bubbles/BubbleMessageComponent.h"
#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/XLVImageButton.h"
#include "gui/framework/widgets/XLVSlider.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

using namespace juce;

namespace
{
// JUCE keeps this much room around a bubble's content, of which the tip takes ten pixels.
constexpr int bubbleMargin = 15;
constexpr int overlapWithTarget = 5;

struct HelpRecorder : ContextualHelpManager
{
    void showHelp (Component* widget, String text) override { last = { widget, text }; }

    // Holds a null widget until the first call, which lets a test see that no help was shown.
    std::pair<Component*, String> last;
};

/** A slider and a button, one level below the panel that holds their bubbles. */
class ValueBubbles : public testing::Test
{
protected:
    ValueBubbles()
    {
        panel.setSize (500, 500);
        panel.addAndMakeVisible (section);
        section.setBounds (40, 60, 400, 400);

        slider.setupSlider (&section, &look, Slider::RotaryVerticalDrag);
        // Turns off the popup built into JUCE's slider, so that the bubble found is the host's
        // own.
        slider.setPopupDisplayEnabled (false, false, nullptr);
        slider.setBounds (60, 100, 100, 100);
        slider.setRange (0.0, 100.0, 1.0);
        slider.setTextValueSuffix (" ms");
        slider.popupPlacement = BubbleComponent::below;

        button.setButtonImagesAndShow (&section, Image (Image::ARGB, 40, 40, true), {}, {}, false);
        button.setTopLeftPosition (300, 300);

        for (auto* host : std::initializer_list<XLV::ValueBubbleHost*> { &slider, &button })
        {
            host->popupEnabled = true;
            host->popupParent = &panel;
        }
    }

    /** The point of the panel that a bubble below its target points at. */
    Point<int> getSliderBubbleTip()
    {
        const auto* bubble = slider.getPopupDisplay();
        const auto bounds = panel.getLocalArea (bubble, bubble->getLocalBounds());
        return { bounds.getCentreX(), bounds.getY() + overlapWithTarget };
    }

    // Declared before the widgets that use it, so that it is destroyed after them.
    XLVLookAndFeel look { {}, 0 };
    Component panel, section;
    XLVSlider slider;
    XLVImageButton button;
    test::Window window { panel };
};

TEST_F (ValueBubbles, AHoverBubbleTimesOutAndDoesNotComeStraightBack)
{
    const std::pair<Component*, XLV::ValueBubbleHost*> widgets[] { { &slider, &slider }, { &button, &button } };

    for (const auto& [widget, host] : widgets)
    {
        host->popupHoverTimeout = 400;
        test::moveTo (*widget);
        ASSERT_NE (host->getPopupDisplay(), nullptr);
        EXPECT_TRUE (host->getPopupDisplay()->isShowing());
        EXPECT_TRUE (test::waitUntil ([watched = host] { return watched->getPopupDisplay() == nullptr; }));

        // Moving within the widget right after the timeout must not reopen the bubble. After 300
        // ms at rest, a further move does.
        test::moveBy ({ 1, 0 });
        EXPECT_EQ (host->getPopupDisplay(), nullptr);

        host->popupHoverTimeout = XLV::ValueBubbleHost::noHoverTimeout;
        test::runMessageLoopFor (300);
        test::moveBy ({ 1, 0 });
        test::runMessageLoopFor (50);
        EXPECT_NE (host->getPopupDisplay(), nullptr);

        test::moveAway();
        EXPECT_EQ (host->getPopupDisplay(), nullptr);
    }
}

TEST_F (ValueBubbles, ADragKeepsTheBubbleUpAndCurrentUntilTheRelease)
{
    slider.popupHoverTimeout = 200;
    test::moveTo (slider);
    test::press();
    test::moveBy ({ 0, -70 });
    // The wait outlasts the hover timeout of 200 ms, so a bubble that is still there is held up by
    // the drag.
    test::runMessageLoopFor (300);

    ASSERT_NE (slider.getPopupDisplay(), nullptr);
    EXPECT_EQ (slider.getPopupDisplay()->getText(), "70 ms");
    EXPECT_EQ (slider.getPopupDisplay()->getLocalBounds().reduced (bubbleMargin).withZeroOrigin(),
               Rectangle<int> (Font (15.0f).getStringWidth ("70 ms") + 18, 24));

    // Returns the pointer to where the press began, so that the bubble goes because of the release
    // and not because the pointer lies elsewhere.
    test::moveBy ({ 0, 70 });
    test::release();
    EXPECT_EQ (slider.getPopupDisplay(), nullptr);
}

TEST_F (ValueBubbles, TheBubblePointsAtItsSliderInAParentAndOnTheDesktop)
{
    slider.popupOffset = { 7, -20 };

    // A null parent puts the bubble on the desktop. The tip must land on the same point each time:
    // the middle of the slider's lower edge, (150, 260), moved by the offset.
    for (auto* parent : { &panel, &section, (Component*) nullptr })
    {
        slider.popupParent = parent;
        test::moveTo (slider);
        test::press();

        ASSERT_NE (slider.getPopupDisplay(), nullptr);
        EXPECT_EQ (slider.getPopupDisplay()->getParentComponent(), parent);
        EXPECT_EQ (getSliderBubbleTip(), Point<int> (150 + 7, 260 - 20));
        test::release();
    }
}

TEST_F (ValueBubbles, AThumbFollowingBubbleJumpsUpInTheLowerHalf)
{
    slider.setSliderStyle (Slider::LinearVertical);
    slider.popupFollowsThumb = true;
    slider.showPopupDisplay();

    // The slider spans 160 to 260 of the panel, and the target is as high as the slider.
    slider.setValue (75.0);
    EXPECT_EQ (getSliderBubbleTip(), Point<int> (150, 160 + 25 + 100));

    slider.setValue (25.0);
    // At 25 the thumb is 75 pixels down, and the tip would be at 335. The jump lifts it by twice
    // the content height of 24 plus 13, to 261.
    EXPECT_EQ (getSliderBubbleTip(), Point<int> (150, 160 + 75 + 100 - 2 * (24 + 13)));
}

TEST_F (ValueBubbles, NoBubbleCoversTheValueEditorOrADisabledSlider)
{
    slider.setEnabled (false);
    slider.showPopupDisplay();
    EXPECT_EQ (slider.getPopupDisplay(), nullptr);

    slider.setEnabled (true);
    test::doubleClick (slider);
    slider.showPopupDisplay();
    EXPECT_EQ (slider.getPopupDisplay(), nullptr);
}

TEST_F (ValueBubbles, AButtonsBubbleNamesItsStateOnTheRoomiestSide)
{
    button.setClickingTogglesState (true);
    button.popupOffText = "Off";
    button.popupOnText = "On";
    button.popupInset = { 0, 8 };

    test::moveTo (button);
    ASSERT_NE (button.getPopupDisplay(), nullptr);
    EXPECT_EQ (button.getPopupDisplay()->getText(), "Off");
    // The button starts 360 pixels down the panel and leaves 340 to its left, 120 to its right and
    // 100 below, so the bubble goes above it. The inset moves the tip 8 pixels into the button.
    EXPECT_EQ (button.getPopupDisplay()->getBottom() - overlapWithTarget, 360 + 8);

    test::click (button);
    EXPECT_EQ (button.getPopupDisplay()->getText(), "On");
}

TEST_F (ValueBubbles, MouseMovesHandTheCurrentHintToTheHelpManager)
{
    HelpRecorder help;
    slider.helpManager = button.helpManager = &help;

    test::moveTo (button);
    // Without a hint the manager is not called at all.
    EXPECT_EQ (help.last.first, nullptr);

    button.setHint ("Bypasses the effect");
    test::moveBy ({ 1, 0 });
    EXPECT_EQ (help.last, (std::pair<Component*, String> (&button, "Bypasses the effect")));

    slider.setHint ("Sets the time");
    button.hintEnabled = false;
    test::moveTo (slider);
    test::moveTo (button);
    EXPECT_EQ (help.last, (std::pair<Component*, String> (&slider, "Sets the time")));
}

//==============================================================================
class HelpBubble : public testing::Test
{
protected:
    HelpBubble()
    {
        panel.setSize (800, 400);
        // Added without being made visible; showAt has to do that.
        panel.addChildComponent (bubble);
    }

    void show (const String& text) { bubble.showAt ({ 250, 20, 300, 40 }, AttributedString (text)); }
    bool isFading() { return Desktop::getInstance().getAnimator().isAnimating (&bubble); }

    Component panel;
    XLV::BubbleMessageComponent bubble;
    test::Window window { panel };
};

TEST_F (HelpBubble, ALongTextWrapsBelowTheTarget)
{
    show ("Help");
    const auto oneLineHeight = bubble.getHeight();

    show (String::repeatedString ("A few words of help. ", 12));
    EXPECT_GT (bubble.getHeight(), oneLineHeight);
    // At most 512 pixels of text, with 20 of padding and JUCE's margin on both sides.
    EXPECT_LE (bubble.getWidth(), 512 + 20 + 2 * bubbleMargin);
    EXPECT_EQ (bubble.getY() + overlapWithTarget, 60);
}

TEST_F (HelpBubble, ItFadesOnlyHalfASecondAfterTheLastShowWhateverIsClicked)
{
    show ("Help");
    test::runMessageLoopFor (300);

    // Read before the second show, so the time measured can't come out too short. If that show did
    // not restart the countdown, the bubble would go some 200 ms after it, and the check for 500
    // would fail.
    const auto lastShownMs = Time::getMillisecondCounter();
    show ("Help");
    test::click (panel);

    ASSERT_TRUE (test::waitUntil ([this] { return ! bubble.isVisible(); }));
    EXPECT_GE (Time::getMillisecondCounter() - lastShownMs, 500u);
    // The bubble is already invisible while it fades, because JUCE animates a picture of it in its
    // place.
    EXPECT_TRUE (isFading());
}

TEST_F (HelpBubble, AShowDuringTheFadeIsNotUndoneByIt)
{
    bubble.fadeOutLength = 20;
    show ("First");
    bubble.hide (true);
    ASSERT_TRUE (isFading());

    show ("Second");
    // Waits for the first fade to run out, since its end is the moment at which it could hide the
    // bubble or change its alpha.
    ASSERT_TRUE (test::waitUntil ([this] { return ! isFading(); }));
    EXPECT_TRUE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 1.0f);
    EXPECT_EQ (panel.getNumChildComponents(), 1) << "the fading picture is gone";
}
} // namespace

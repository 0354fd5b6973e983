/*
 * Clicks, drags and draws the button widgets and checks what comes of it in parameter values,
 * pixels and callbacks. The tests of plain buttons build what they need themselves. Those of the
 * context menu share a typed fixture, which runs them once for the slider and once for the image
 * button. There a test queues the answer to the menu on the script and then right-clicks, and the
 * callbacks record what they were told.
 */
#include "gui/framework/widgets/XLVArrowButton.h"
#include "gui/framework/widgets/XLVSimpleImageButton.h"
#include "gui/framework/widgets/XLVSlider.h"
#include "gui/framework/widgets/XLVTextButton.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Input.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

using namespace juce;

namespace
{
using Processor = test::TestProcessor;

// The right click and the drag with keys held come first, while the switch is off, so a wrong
// toggle would show before the plain click turns it on.
TEST (Switches, OnlyAPlainLeftClickTogglesTheParameter)
{
    Processor processor;
    XLVSimpleImageButton button;
    button.setButtonImages (Image (Image::ARGB, 53, 30, true), {}, {}, false);
    button.setClickingTogglesState (true);
    // Comes after the processor and the button so that it is destroyed before them, as it has to
    // detach itself from both.
    const XLVSimpleImageButton::ButtonAttachment attachment (processor.parameters, Processor::switchId, button);
    const test::Window window (button);
    EXPECT_EQ (button.getLocalBounds(), Rectangle<int> (53, 30));
    EXPECT_EQ (button.getParameter(), processor.parameters.getParameter (Processor::switchId));

    for (const auto onMouseDown : { false, true })
    {
        button.setTriggeredOnMouseDown (onMouseDown);
        // The round before left the parameter at 1. Setting it to 0 also turns the button off
        // through the attachment.
        test::setValue (processor, Processor::switchId, 0.0f);

        test::click (button, test::MouseButton::right);
        EXPECT_FALSE (button.getToggleState());

        {
            // The inner scope releases the keys before the plain click that follows.
            const test::HeldKeys keys (ModifierKeys::ctrlModifier | ModifierKeys::altModifier);
            test::drag (button, { 3, 0 });
            EXPECT_FALSE (button.getToggleState());
        }

        test::click (button);
        EXPECT_EQ (test::getValue (processor, Processor::switchId), 1.0f);
    }
}

TEST (TextButtons, TheFontIsHalfAsHighAsTheButtonUnlessItIsFixed)
{
    XLVTextButton button ("Cancel");
    // The height passed in is 10, yet a button 90 high is expected to give 45, so the font has to
    // follow the button's real height and not the argument.
    const auto getFontHeight = [&] { return button.getLookAndFeel().getTextButtonFont (button, 10).getHeight(); };

    button.setSize (200, 90);
    EXPECT_EQ (getFontHeight(), 45.0f);

    button.fontHeight = 12.0f;
    // Half of this height would be 40, so the 12 expected below can come only from the fixed font
    // height.
    button.setSize (200, 80);
    EXPECT_EQ (getFontHeight(), 12.0f);
}

TEST (ArrowButtons, TheArrowFillsItsAreaAndPointsItsWay)
{
    struct Case
    {
        int style;
        bool pointsRight;
        // The arrow must cover the tip and the corner and leave the blank point free. For a
        // chevron that points right, (34, 29) is just inside its right end, (21, 16) is by its
        // upper left end, and (24, 30) lies in the hollow behind it.
        Point<int> tip, corner, blank;
    };

    // In 60 by 60 a chevron spans (20, 15) to (35, 45), and a triangle (6, 6) to (54, 54).
    for (const auto& c : { Case { XLVArrowButton::chevron, true, { 34, 29 }, { 21, 16 }, { 24, 30 } },
                           Case { XLVArrowButton::chevron, false, { 20, 29 }, { 33, 16 }, { 31, 30 } },
                           Case { XLVArrowButton::filledTriangle, true, { 50, 29 }, { 7, 9 }, { 52, 9 } },
                           Case { XLVArrowButton::filledTriangle, false, { 9, 29 }, { 52, 9 }, { 7, 9 } } })
    {
        SCOPED_TRACE (testing::Message() << "style " << c.style << ", right " << c.pointsRight);
        XLVArrowButton button ("arrow", c.pointsRight, Colours::red, c.style);
        button.setSize (60, 60);
        const auto image = button.createComponentSnapshot (button.getLocalBounds());

        // The limits of 200 and 100 leave room for softened edges.
        EXPECT_GT (image.getPixelAt (c.tip.x, c.tip.y).getRed(), 200);
        EXPECT_GT (image.getPixelAt (c.corner.x, c.corner.y).getRed(), 200);
        EXPECT_LT (image.getPixelAt (c.blank.x, c.blank.y).getRed(), 100);
    }
}

TEST (ArrowButtons, TheBackgroundIsSquareOnAConnectedSide)
{
    XLVArrowButton button ("previous", false, Colours::white, XLVArrowButton::chevron);
    button.setSize (40, 56);
    button.setConnectedEdges (Button::ConnectedOnRight);
    // Draws the button anew at each call, so the change to the background further down is seen.
    const auto getAlphaAt = [&] (int x, int y)
    { return button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (x, y).getAlpha(); };

    // The left corner is rounded, which leaves its outermost pixel clear, while the connected
    // right side is filled up to its last column, 39.
    EXPECT_EQ (getAlphaAt (0, 0), 0);
    EXPECT_GT (getAlphaAt (39, 0), 200);

    button.drawBackground = false;
    EXPECT_EQ (getAlphaAt (39, 0), 0);
}

//==============================================================================
/** Both kinds of widget that have the menu, with both of its items on. */
template <typename Widget>
class ParameterMenus : public testing::Test
{
protected:
    ParameterMenus()
    {
        panel.setSize (200, 200);
        panel.addAndMakeVisible (*widget);
        widget->setBounds (50, 50, 100, 100);
        widget->setParameter (&parameter);
        widget->contextMenuEnabled = true;
        widget->contextMenu.lockEnabled = widget->contextMenu.midiLearnEnabled = true;
        widget->contextMenu.onToggleLock = [this] { ++lockToggles; };
        widget->contextMenu.onMidiLearn = [this] (XLVMidiMapping mapping) { learnt.push_back (mapping); };
    }

    // Clicks at (10, 10) within the widget, but by way of the panel, because one test destroys the
    // widget while its menu is open and the target of the click must outlive it. The answer must
    // be on the script before this is called.
    void rightClick()
    {
        test::click (panel, { 60, 60 }, test::MouseButton::right);
        script.finish();
    }

    // Longer than the menu's title allows: the first 28 characters are kept, up to "twenty-e". It
    // is declared before the widget, which holds a pointer to it, and so outlives it.
    AudioParameterBool parameter { { "paramMix", 1 }, "A name of well over twenty-eight characters", false };
    int lockToggles = 0;
    std::vector<XLVMidiMapping> learnt;
    Component panel;
    std::unique_ptr<Widget> widget = std::make_unique<Widget>();
    test::Window window { panel };
    test::DialogScript script;
};

using WidgetsWithMenu = testing::Types<XLVSlider, XLVSimpleImageButton>;
// The trailing comma passes an empty argument for the optional part of the macro, which strict
// compilers ask for.
TYPED_TEST_SUITE (ParameterMenus, WidgetsWithMenu, );

TYPED_TEST (ParameterMenus, EachItemCallsItsOwnCallback)
{
    // The members of the fixture need "this->", as the base class depends on the template
    // argument.
    this->script.dismissMenu (
        [] (const StringArray& texts) {
            EXPECT_EQ (texts.joinIntoString ("|"), "Param: A name of well over twenty-e|Lock parameter|MIDI learn...");
        });
    this->rightClick();

    this->script.chooseItem ({ "Lock parameter" });
    this->rightClick();
    EXPECT_EQ (this->lockToggles, 1);
    EXPECT_TRUE (this->learnt.empty());

    this->script.chooseItem ({ "MIDI learn..." });
    this->rightClick();
    EXPECT_EQ (this->lockToggles, 1);
    // The mapping carries the parameter's ID, not the name that the menu shows.
    EXPECT_EQ (this->learnt, std::vector ({ XLVMidiMapping { 1, 0, "paramMix", -1, -1, -1 } }));

    // The script fails the test if a menu opens.
    this->widget->contextMenuEnabled = false;
    this->rightClick();
}

TYPED_TEST (ParameterMenus, AnUnboundWidgetLearnsNothing)
{
    // The item can still be chosen, but with no parameter there is no ID to map, so the callback
    // must stay silent.
    this->widget->setParameter (nullptr);
    this->script.chooseItem ({ "MIDI learn..." });
    this->rightClick();

    EXPECT_TRUE (this->learnt.empty());
}

TYPED_TEST (ParameterMenus, TheMenuGoesAwayWithItsWidget)
{
    // Destroys the widget from inside its own menu, so whatever runs after the menu closes must
    // not use the widget.
    this->script.then ([this] (Component&) { this->widget.reset(); });
    this->rightClick();

    EXPECT_EQ (this->widget, nullptr);
    EXPECT_EQ (Component::getNumCurrentlyModalComponents(), 0);
}
} // namespace

#include "gui/framework/system/FocusHold.h"

#include "tests/support/HostWindow.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
/** Keeps a focus hold as the editor does. */
struct Holder : juce::Component
{
    Holder()
    {
        setSize (200, 100);
        field.setBounds (10, 10, 100, 24);
        addAndMakeVisible (field);
    }

    void focusOfChildComponentChanged (FocusChangeType) override { hold.ownerFocusChanged(); }

    juce::TextEditor field;
    XLV::FocusHold hold { *this };
};

struct FocusHoldTest : testing::Test
{
    bool hasTheFocus() const { return holder.getPeer()->isFocused() && holder.hasKeyboardFocus (true); }

    // The window manager gives the focus to the newest window, so the host's comes first.
    test::HostWindow host;
    Holder holder;
    test::Window window { holder };
};

TEST_F (FocusHoldTest, TakesTheFocusBackWhenTheHostAnswersJustAfterTheHoldTookIt)
{
    // Short of the hold, so that only the hold can have brought the focus back.
    constexpr int settleMs = 200;
    holder.field.grabKeyboardFocus();
    ASSERT_TRUE (test::waitUntil ([this] { return hasTheFocus(); }));

    // The host answers the press, and the window hears that the focus has gone.
    host.takeFocus();
    ASSERT_TRUE (test::waitUntil ([this] { return ! holder.hasKeyboardFocus (true); }));

    // The hold takes the focus back, and the host answers again before the window has read the event of the focus
    // coming back: by the time it reads that, the focus has gone again, and the window is told of neither move.
    holder.hold.take();
    host.takeFocus();

    test::runMessageLoopFor (settleMs);
    EXPECT_TRUE (hasTheFocus());
}
} // namespace

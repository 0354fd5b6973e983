#include "tests/plugin/BuiltModule.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PopupWatch.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

// After the test framework, whose names the X headers' macros would take.
#include "tests/plugin/EditorInTheHostsWindow.h"

namespace
{
using namespace test;

/** Where a host puts the focus when it answers a click: on its top-level window, or on the 1-by-1 window inside it
    that holds its keyboard focus, as JUCE's hosting and Ardour keep one.
*/
enum class Answer
{
    topLevel,
    focusChild
};

struct Click
{
    const char* name;
    Answer answer;
    int pressedMs;
};

/** The module's editor inside a host's window, as a host holds it: the editor's X window is a child of the host's.
    A click there first gives the host's window the focus, as a window manager that focuses on a click does, and the
    host answers the click a moment after the menu appears by moving the focus to a window of its own.
*/
class SizeMenuInTheHostsWindow : public testing::TestWithParam<Click>
{
protected:
    SizeMenuInTheHostsWindow() : display (XOpenDisplay (nullptr), XCloseDisplay)
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");
    }

    ::Window getTopLevel() const { return getHandle (window); }

    ::Window getFocusChild() const
    {
        ::Window root {}, parent {}, *children = nullptr, found = None;
        unsigned count = 0;
        XQueryTree (display.get(), getTopLevel(), &root, &parent, &children, &count);

        for (unsigned i = 0; i < count; ++i)
            if (XWindowAttributes child {};
                XGetWindowAttributes (display.get(), children[i], &child) != 0 && child.width == 1 && child.height == 1)
                found = children[i];

        XFree (children);
        return found;
    }

    void clickTheSizeButton (int pressedMs)
    {
        // Before the press reaches the editor, as a window manager's grab of the button keeps it until then.
        XSetInputFocus (display.get(), getTopLevel(), RevertToParent, CurrentTime);
        XSync (display.get(), False);

        if (pressedMs == 0)
        {
            tap (editor, sizeButton);
            return;
        }

        moveTo (editor, sizeButton);
        press();
        runMessageLoopFor (pressedMs);
        release();
    }

    host::HostedPlugin plugin { getVst3Folder() };
    host::EditorWindow window { plugin.getInstance() };
    juce::Component& editor = *window.getContentComponent();
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display;
    PopupWatch popups;
};

TEST_P (SizeMenuInTheHostsWindow, StaysOpenWhileTheHostTakesTheFocusAndClosesOnEscape)
{
    // The menu looks at the focus twenty times a second, and closes at the first look that finds it gone.
    constexpr int lookMs = 400;
    constexpr int nextClickMs = 200;

    ASSERT_TRUE (awaitEditorInPlace (display.get(), window));
    const auto answerWindow = GetParam().answer == Answer::topLevel ? getTopLevel() : getFocusChild();
    ASSERT_NE (answerWindow, (::Window) None);
    popups.moveFocusAfterEachPopup (answerWindow);

    for (int attempt = 0; attempt < 10; ++attempt)
    {
        SCOPED_TRACE (attempt);
        const auto shownBefore = popups.getShown(), hiddenBefore = popups.getHidden();

        clickTheSizeButton (GetParam().pressedMs);
        ASSERT_TRUE (waitUntil ([&] { return popups.getShown() > shownBefore; })) << "no menu opened";
        runMessageLoopFor (lookMs);
        ASSERT_EQ (popups.getFocusMoves(), attempt + 1) << "the host did not take the focus";
        ASSERT_EQ (popups.getHidden(), hiddenBefore)
            << "the menu closed by itself after " << popups.getLastLifeMs() << " ms";

        pressEscape();
        ASSERT_TRUE (waitUntil ([&] { return popups.getHidden() > hiddenBefore; })) << "Escape left the menu open";

        // A hand takes longer than this to come back to the button, and by then the editor has let go of the focus.
        runMessageLoopFor (nextClickMs);
    }
}

// A tap's press and release arrive together, and a hand holds the button down for a moment.
INSTANTIATE_TEST_SUITE_P (Clicks, SizeMenuInTheHostsWindow,
                          testing::Values (Click { "TapAnsweredOnTheTopLevel", Answer::topLevel, 0 },
                                           Click { "TapAnsweredOnTheFocusChild", Answer::focusChild, 0 },
                                           Click { "HandAnsweredOnTheTopLevel", Answer::topLevel, 120 },
                                           Click { "HandAnsweredOnTheFocusChild", Answer::focusChild, 120 }),
                          [] (const auto& instance) { return std::string (instance.param.name); });
} // namespace

/*
 * Gives a test a window on an X connection of its own, apart from JUCE's, with a one-pixel child
 * that can take the keyboard focus.
 */
#include "tests/support/HostWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace test
{
struct HostWindow::Windows
{
    Windows() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

        topLevel = XCreateSimpleWindow (display, DefaultRootWindow (display), 1700, 1000, 120, 80, 0, 0, 0);
        focusChild = XCreateSimpleWindow (display, topLevel, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput (display, topLevel, StructureNotifyMask);
        XMapWindow (display, focusChild);
        XMapWindow (display, topLevel);

        // X refuses the focus to a window that is not viewable, so this blocks until the top level
        // is mapped. The child, mapped beforehand, becomes viewable with it.
        for (XEvent event {}; event.type != MapNotify || event.xmap.window != topLevel;)
            XNextEvent (display, &event);
    }

    ~Windows()
    {
        // Destroying the top level destroys its child too.
        XDestroyWindow (display, topLevel);
        XCloseDisplay (display);
    }

    Display* const display;
    ::Window topLevel {}, focusChild {};
};

HostWindow::HostWindow() : windows (std::make_unique<Windows>()) {}

HostWindow::~HostWindow() = default;

void HostWindow::takeFocusAfterEachPopup()
{
    popups.moveFocusAfterEachPopup (windows->focusChild);
}

void HostWindow::takeFocus()
{
    XSetInputFocus (windows->display, windows->focusChild, RevertToParent, CurrentTime);
    XSync (windows->display, False);
}
} // namespace test

#pragma once

#include "tests/support/PopupWatch.h"

namespace test
{
/** A host's window beside the editor: a top-level window of another X client, with a 1-by-1 child that takes its
    keyboard focus, and a watch on the popups that open.

    Make it before the window under test: the window manager gives the focus to a new window.
*/
class HostWindow
{
public:
    HostWindow();
    ~HostWindow();

    /** From now on, a moment after each popup window appears, the focus moves to the child, as a host that answers
        the click which opened a menu moves it to its own focus window.
    */
    void takeFocusAfterEachPopup();

    /** Moves the focus to the child, as a click on another program's window does. The server has made the move by
        the time this returns.
    */
    void takeFocus();

    const PopupWatch& getPopups() const { return popups; }

private:
    struct Windows;
    std::unique_ptr<Windows> windows;
    PopupWatch popups;

    JUCE_DECLARE_NON_COPYABLE (HostWindow)
};
} // namespace test

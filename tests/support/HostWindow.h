#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace test
{
/** A host's window: a top-level window of another X client, with a 1-by-1 child that takes its keyboard focus. It
    also watches the screen for popup windows as they appear and go, on the X server, from a thread of its own, so
    that it sees them whatever the message loop is doing.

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

    /** Moves the focus to the child now, as a click on another program's window does. */
    void takeFocus();

    /** How often, so far, a popup window was mapped or unmapped, and how often the focus was taken. */
    int getPopupsShown() const;
    int getPopupsHidden() const;
    int getFocusTakes() const;

    /** How long the last popup that went had been on the screen. */
    double getLastPopupLifeMs() const;

private:
    struct Watcher;
    std::unique_ptr<Watcher> watcher;

    JUCE_DECLARE_NON_COPYABLE (HostWindow)
};
} // namespace test

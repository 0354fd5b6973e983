#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace test
{
/** Watches the screen for popup windows as they appear and go, on the X server, from a thread of its own, so that it
    sees them whatever the message loop is doing. It can answer each by moving the keyboard focus a moment later, as
    a host that answers the click which opened a menu does.
*/
class PopupWatch
{
public:
    PopupWatch();
    ~PopupWatch();

    /** From now on, a moment after each popup window appears, the focus moves to this X window. */
    void moveFocusAfterEachPopup (unsigned long window);

    /** How often, so far, a popup window was mapped or unmapped, and how often one was answered by moving the focus. */
    int getShown() const;
    int getHidden() const;
    int getFocusMoves() const;

    /** How long the last popup that went had been on the screen. */
    double getLastLifeMs() const;

private:
    struct Watcher;
    std::unique_ptr<Watcher> watcher;

    JUCE_DECLARE_NON_COPYABLE (PopupWatch)
};
} // namespace test

/*
 * Counts popups by listening, on an X connection of its own, for children of the root window being
 * mapped, unmapped or destroyed. The watcher's thread drains those events, moves the focus when an
 * answer falls due, and then waits briefly for more. The map of open popups and the due time are
 * touched by that thread alone, while the target, the stop flag and the results are atomics
 * through which the public methods reach it.
 */
#include "tests/support/PopupWatch.h"

#include <X11/Xlib.h>

#include <atomic>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace test
{
namespace
{
// Menus and their like are far larger than a tooltip's or a shadow's strip.
constexpr int smallestPopupSide = 40;
constexpr double answerDelayMs = 3.0;

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}
} // namespace

struct PopupWatch::Watcher
{
    Watcher() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

        // Once XSync returns, the server has taken the selection, so it reports popups mapped from
        // then on.
        XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
        XSync (display, False);
        thread = std::thread ([this] { run(); });
    }

    ~Watcher()
    {
        stopping = true;
        // The thread uses the connection until its last round, so it has to end before the display
        // is closed.
        thread.join();
        XCloseDisplay (display);
    }

    void run()
    {
        while (! stopping)
        {
            while (XPending (display) > 0)
            {
                XEvent event {};
                XNextEvent (display, &event);
                notice (event);
            }

            if (answerAt > 0.0 && now() >= answerAt)
            {
                // Zero means that no answer is due, so one due time moves the focus once.
                answerAt = 0.0;
                XSetInputFocus (display, answerTarget, RevertToParent, CurrentTime);
                XSync (display, False);
                ++focusMoves;
            }

            // The timeout of 1 ms keeps the stop flag and the due time checked while no events
            // arrive.
            pollfd connection { ConnectionNumber (display), POLLIN, 0 };
            poll (&connection, 1, 1);
        }
    }

    void notice (const XEvent& event)
    {
        if (event.type == MapNotify && event.xmap.override_redirect)
        {
            XWindowAttributes attributes {};

            // The smaller side decides: a strip of 300 by 24 is left out, and a menu of 120 by 40
            // counts.
            if (XGetWindowAttributes (display, event.xmap.window, &attributes) == 0
                || std::min (attributes.width, attributes.height) < smallestPopupSide)
                return;

            shownAt[event.xmap.window] = now();
            ++shown;

            // One due time is kept, so popups noticed at 10 and 12 ms share a single move, at
            // about 15 ms.
            if (answerTarget != None)
                answerAt = now() + answerDelayMs;
        }
        else if (event.type == UnmapNotify || event.type == DestroyNotify)
        {
            const auto window = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;

            // The first unmap or destroy removes the entry, so a window that goes through both
            // counts once, and one that was never recorded is passed over.
            if (const auto popup = shownAt.find (window); popup != shownAt.end())
            {
                lastLifeMs = now() - popup->second;
                shownAt.erase (popup);
                ++hidden;
            }
        }
    }

    Display* const display;
    std::map<::Window, double> shownAt;
    double answerAt = 0.0;
    std::atomic<::Window> answerTarget { None };
    std::atomic<bool> stopping { false };
    std::atomic<int> shown { 0 }, hidden { 0 }, focusMoves { 0 };
    std::atomic<double> lastLifeMs { 0.0 };
    std::thread thread;
};

PopupWatch::PopupWatch() : watcher (std::make_unique<Watcher>()) {}

PopupWatch::~PopupWatch() = default;

void PopupWatch::moveFocusAfterEachPopup (unsigned long window)
{
    watcher->answerTarget = window;
}

int PopupWatch::getShown() const
{
    return watcher->shown;
}

int PopupWatch::getHidden() const
{
    return watcher->hidden;
}

int PopupWatch::getFocusMoves() const
{
    return watcher->focusMoves;
}

double PopupWatch::getLastLifeMs() const
{
    return watcher->lastLifeMs;
}
} // namespace test

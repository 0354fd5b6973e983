#include "tests/support/HostWindow.h"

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

struct HostWindow::Watcher
{
    Watcher() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

        const auto root = DefaultRootWindow (display);
        topLevel = XCreateSimpleWindow (display, root, 1700, 1000, 120, 80, 0, 0, 0);
        focusChild = XCreateSimpleWindow (display, topLevel, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput (display, topLevel, StructureNotifyMask);
        XSelectInput (display, root, SubstructureNotifyMask);
        XMapWindow (display, focusChild);
        XMapWindow (display, topLevel);

        for (XEvent event {}; event.type != MapNotify || event.xmap.window != topLevel;)
            XNextEvent (display, &event);

        thread = std::thread ([this] { run(); });
    }

    ~Watcher()
    {
        stopping = true;
        thread.join();
        XDestroyWindow (display, topLevel);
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

            if (takeNow.exchange (false) || (answerAt > 0.0 && now() >= answerAt))
            {
                answerAt = 0.0;
                XSetInputFocus (display, focusChild, RevertToParent, CurrentTime);
                XSync (display, False);
                ++focusTakes;
            }

            pollfd connection { ConnectionNumber (display), POLLIN, 0 };
            poll (&connection, 1, 1);
        }
    }

    void notice (const XEvent& event)
    {
        if (event.type == MapNotify && event.xmap.override_redirect)
        {
            XWindowAttributes attributes {};

            if (XGetWindowAttributes (display, event.xmap.window, &attributes) == 0
                || std::min (attributes.width, attributes.height) < smallestPopupSide)
                return;

            shownAt[event.xmap.window] = now();
            ++shown;

            if (answering)
                answerAt = now() + answerDelayMs;
        }
        else if (event.type == UnmapNotify || event.type == DestroyNotify)
        {
            const auto window = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;

            if (const auto popup = shownAt.find (window); popup != shownAt.end())
            {
                lastLifeMs = now() - popup->second;
                shownAt.erase (popup);
                ++hidden;
            }
        }
    }

    Display* const display;
    ::Window topLevel {}, focusChild {};
    std::map<::Window, double> shownAt;
    double answerAt = 0.0;
    std::atomic<bool> stopping { false }, answering { false }, takeNow { false };
    std::atomic<int> shown { 0 }, hidden { 0 }, focusTakes { 0 };
    std::atomic<double> lastLifeMs { 0.0 };
    std::thread thread;
};

HostWindow::HostWindow() : watcher (std::make_unique<Watcher>()) {}

HostWindow::~HostWindow() = default;

void HostWindow::takeFocusAfterEachPopup()
{
    watcher->answering = true;
}

void HostWindow::takeFocus()
{
    watcher->takeNow = true;
}

int HostWindow::getPopupsShown() const
{
    return watcher->shown;
}

int HostWindow::getPopupsHidden() const
{
    return watcher->hidden;
}

int HostWindow::getFocusTakes() const
{
    return watcher->focusTakes;
}

double HostWindow::getLastPopupLifeMs() const
{
    return watcher->lastLifeMs;
}
} // namespace test

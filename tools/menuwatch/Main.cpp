// Clicks a spot of the plug-in's editor in a running host again and again, and watches on the X server what the menu
// that opens does: whether it stays until Escape, and whether the host moved the focus while it was up.
#include "tools/CommandLine.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <poll.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr auto usage = R"(Usage: drovanel-menuwatch [--tries N] [--pressed-ms MS] [--spot X,Y] [--verbose]

Clicks a spot of the Velmoris Drovanel editor that a host shows on this display, waits, presses Escape, and counts
the menus that closed by themselves before it, and the clicks after which the host moved the focus while the menu
was up. Needs a window manager that gives the focus on a click, as a desktop's does.

  --tries N        How many clicks. The default is 100.
  --pressed-ms MS  How long the button stays down: 0, the default, sends the press and release together, as a tap.
  --spot X,Y       Where to click, at the editor's largest size. The default, 969,47, is the size button.
  --verbose        Tells what each click did, not only those that went wrong or saw the host take the focus.
)";

// Spots refer to the largest width and are scaled from it by `locate`. A window narrower than the
// smallest width is not taken for the editor.
constexpr int largestEditorWidth = 1248, smallestEditorWidth = 998;
constexpr int smallestMenuSide = 40;
constexpr int appearPatienceMs = 20000, appearPollMs = 100;
// Escape goes out 800 ms after the press, and the menu then has until 1,800 ms to close. Both
// count from the press, so the time the button stays down is part of them.
constexpr int settleMs = 150, escapeAfterMs = 800, closePatienceMs = 1000, pauseMs = 200, pollMs = 1;

struct Options
{
    int tries = 100;
    int pressedMs = 0;
    int spotX = 969, spotY = 47;
    bool verbose = false;
};

Options parse (int argc, char* argv[])
{
    Options options;
    // The callback answers false for an option it does not know. A value that is no number makes
    // `std::stoi` throw, which `main` reports along with the usage.
    tools::readOptions (argc, argv,
                        [&] (const std::string& option, const auto& value)
                        {
                            if (option == "--tries")
                                options.tries = std::stoi (value());
                            else if (option == "--pressed-ms")
                                options.pressedMs = std::stoi (value());
                            else if (option == "--spot")
                            {
                                std::istringstream spot (value());
                                char comma = 0;

                                // The separator must be a comma: `969,47` passes, while `969;47`
                                // and `969` alone are refused.
                                if (! (spot >> options.spotX >> comma >> options.spotY) || comma != ',')
                                    throw std::invalid_argument (option);
                            }
                            else if (option == "--verbose")
                                options.verbose = true;
                            else
                                return false;

                            return true;
                        });

    return options;
}

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli> (steady_clock::now().time_since_epoch()).count();
}

void sleepMs (int durationMs)
{
    std::this_thread::sleep_for (std::chrono::milliseconds (durationMs));
}

/** The host's window, the plug-in's window inside it, and the host's own windows around that. */
class HostWindow
{
public:
    // Looks up to 200 times, 100 ms apart, and throws if no editor has shown by then. The set of
    // windows is taken once, so one that the host creates later is not watched.
    explicit HostWindow (Display* displayToUse) : display (displayToUse)
    {
        // A host that has only just started may not show it yet, nor the editor inside it.
        for (int waitedMs = 0; editor == None && waitedMs < appearPatienceMs; waitedMs += appearPollMs)
        {
            sleepMs (appearPollMs);
            topLevel = find (DefaultRootWindow (display), "Velmoris Drovanel");

            if (topLevel != None)
                editor = findEditor();
        }

        if (editor == None)
            throw std::runtime_error ("no window of this display shows the Velmoris Drovanel editor");

        // The host's own windows are the whole tree less the editor's part of it. Erasing must
        // come second, or the plug-in's windows would stay in the set and their focus changes
        // would count as the host's.
        walk (topLevel, 0, [&] (::Window window, int) { hostWindows.insert (window); });
        walk (editor, 0, [&] (::Window window, int) { hostWindows.erase (window); });

        // The focus events land in this connection's queue, where `Watch::click` reads them. A
        // selection belongs to the X client that makes it, so the host's own stays as it was.
        for (const auto window : hostWindows)
            XSelectInput (display, window, FocusChangeMask);
    }

    bool isHosts (::Window window) const { return hostWindows.count (window) > 0; }

    /** A spot given at the editor's largest size, on the screen. */
    std::pair<int, int> locate (int x, int y) const
    {
        // Asked of the server on each call, so a window that was moved or resized between clicks
        // is still hit. The width scales both directions: in an editor 998 wide, 969,47 becomes
        // 774,37 from its top left corner.
        XWindowAttributes attributes {};
        XGetWindowAttributes (display, editor, &attributes);
        int left = 0, top = 0;
        ::Window child {};
        XTranslateCoordinates (display, editor, DefaultRootWindow (display), 0, 0, &left, &top, &child);
        return { left + x * attributes.width / largestEditorWidth, top + y * attributes.width / largestEditorWidth };
    }

private:
    /** The window that holds the editor is below the host's own, and the editor's is below that. */
    ::Window findEditor() const
    {
        ::Window found = None;
        // Later finds replace earlier ones, and `walk` visits a window before its children, so the
        // innermost match on a branch wins. `IsViewable` also demands that the windows around it
        // are mapped.
        walk (topLevel, 0,
              [&] (::Window window, int depth)
              {
                  if (XWindowAttributes attributes {}; depth >= 2 && XGetWindowAttributes (display, window, &attributes)
                                                       && attributes.map_state == IsViewable
                                                       && attributes.width >= smallestEditorWidth)
                      found = window;
              });

        return found;
    }

    // Goes depth first, with children one deeper than their parent. When the query fails, that
    // branch ends there and the walk goes on with the rest.
    void walk (::Window window, int depth, const std::function<void (::Window, int)>& visit) const
    {
        visit (window, depth);
        ::Window root {}, parent {}, *children = nullptr;
        unsigned count = 0;

        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return;

        for (unsigned i = 0; i < count; ++i)
            walk (children[i], depth + 1, visit);

        XFree (children);
    }

    ::Window find (::Window below, const std::string& name) const
    {
        ::Window found = None;

        walk (below, 0,
              [&] (::Window window, int)
              {
                  Atom type {};
                  int format = 0;
                  unsigned long count = 0, remaining = 0;
                  unsigned char* text = nullptr;

                  // The first match stays. The walk cannot be stopped early, so the windows after
                  // it are visited but not asked. Xlib puts an extra null byte behind the
                  // property, which lets it be compared as a C string, and the name must match in
                  // full.
                  if (found == None
                      && XGetWindowProperty (display, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type,
                                             &format, &count, &remaining, &text)
                             == Success
                      && text != nullptr && name == reinterpret_cast<const char*> (text))
                      found = window;

                  if (text != nullptr)
                      XFree (text);
              });

        return found;
    }

    Display* const display;
    ::Window topLevel = None, editor = None;
    std::set<::Window> hostWindows;
};

/** What one click's menu did, as the server saw it. */
struct Outcome
{
    // At most one of the two closing flags is set. With `shown` and neither of them, the menu was
    // still up when the wait ended.
    bool shown = false, closedByItself = false, closedOnEscape = false, hostTookFocus = false;
    std::vector<std::string> events;
};

class Watch
{
public:
    // Reports windows mapped and unmapped directly below the root, where menus that bypass the
    // window manager sit. These events share a queue with the focus events that `HostWindow`
    // selected, so both must use the same connection.
    Watch (Display* displayToUse, const HostWindow& hostWindow) : display (displayToUse), host (hostWindow)
    {
        XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
    }

    Outcome click (std::pair<int, int> spot, int pressedMs)
    {
        XTestFakeMotionEvent (display, -1, spot.first, spot.second, CurrentTime);
        XSync (display, False);
        sleepMs (settleMs);
        // Drops what the pointer's move and the previous click left in the queue, so that an old
        // menu's events are not counted for this click.
        forgetEvents();

        Outcome outcome;
        start = nowMs();
        XTestFakeButtonEvent (display, Button1, True, CurrentTime);

        // A held button needs its press sent now, or it would wait in Xlib's buffer and go out
        // with the release, as a tap does. Events that arrive during the hold are read only
        // afterwards, so their noted times are not earlier than the release.
        if (pressedMs > 0)
        {
            XSync (display, False);
            sleepMs (pressedMs);
        }

        XTestFakeButtonEvent (display, Button1, False, CurrentTime);
        XSync (display, False);

        ::Window menu = None;
        bool escaped = false;

        // Ends when the menu closes, or 1,800 ms after the press. A `closedAt` of 0 means that it
        // has not closed.
        for (double closedAt = 0.0; nowMs() - start < escapeAfterMs + closePatienceMs && closedAt == 0.0;)
        {
            while (XPending (display) > 0)
            {
                XEvent event {};
                XNextEvent (display, &event);

                // Only the first window that qualifies is followed. One that opens later, such as
                // a submenu, changes nothing.
                if (menu == None && event.type == MapNotify && event.xmap.override_redirect
                    && isMenu (event.xmap.window))
                {
                    menu = event.xmap.window;
                    outcome.shown = true;
                    note (outcome, "the menu appears");
                }
                else if (menu != None && event.type == UnmapNotify && event.xunmap.window == menu)
                {
                    closedAt = nowMs();
                    (escaped ? outcome.closedOnEscape : outcome.closedByItself) = true;
                    note (outcome, "the menu goes");
                }
                else if (event.type == FocusIn && host.isHosts (event.xfocus.window) && landsThere (event.xfocus)
                         && menu != None && closedAt == 0.0 && ! escaped)
                {
                    // Counts only between the menu's appearance and Escape. Focus that the click
                    // brings the host before the menu is up, or that returns once it has closed,
                    // is left out.
                    outcome.hostTookFocus = true;
                    note (outcome, "the host's window takes the focus");
                }
            }

            // Comes after the queue is drained, so an unmapping that has already arrived counts as
            // the menu closing by itself and not as the answer to Escape.
            if (menu != None && ! escaped && closedAt == 0.0 && nowMs() - start >= escapeAfterMs)
            {
                pressEscape();
                escaped = true;
                note (outcome, "Escape");
            }

            // No menu came within 800 ms. Escape is not sent then, as it would go to whatever
            // window has the focus.
            if (menu == None && nowMs() - start >= escapeAfterMs)
                break;

            // Sleeps until the server sends something, but for 1 ms at most, so that the deadlines
            // above are still checked when nothing arrives.
            pollfd connection { ConnectionNumber (display), POLLIN, 0 };
            poll (&connection, 1, pollMs);
        }

        sleepMs (pauseMs);
        return outcome;
    }

private:
    bool isMenu (::Window window) const
    {
        XWindowAttributes attributes {};
        // The shorter side decides: 300 by 30 is no menu, 60 by 200 is one.
        return XGetWindowAttributes (display, window, &attributes) != 0
               && std::min (attributes.width, attributes.height) >= smallestMenuSide;
    }

    /** Whether the focus came to this window itself, rather than passing it on the way to or from another. */
    static bool landsThere (const XFocusChangeEvent& event)
    {
        // When the focus goes from another program into the editor, the host's windows around it
        // get `NotifyNonlinearVirtual`, which is not among these.
        return event.detail == NotifyAncestor || event.detail == NotifyInferior || event.detail == NotifyNonlinear;
    }

    void pressEscape()
    {
        const auto escape = XKeysymToKeycode (display, XK_Escape);
        XTestFakeKeyEvent (display, escape, True, CurrentTime);
        XTestFakeKeyEvent (display, escape, False, CurrentTime);
        XSync (display, False);
    }

    void forgetEvents()
    {
        for (XEvent event {}; XPending (display) > 0;)
            XNextEvent (display, &event);
    }

    void note (Outcome& outcome, const std::string& what) const
    {
        std::ostringstream line;
        line.precision (1);
        line << std::fixed << "  " << nowMs() - start << " ms: " << what;
        outcome.events.push_back (line.str());
    }

    Display* const display;
    const HostWindow& host;
    double start = 0.0;
};
} // namespace

int main (int argc, char* argv[])
{
    try
    {
        if (argc == 2 && std::string (argv[1]) == "--help")
        {
            std::cout << usage;
            return EXIT_SUCCESS;
        }

        const auto options = parse (argc, argv);
        // Declared before `host` and `watch`, which keep the bare pointer, and so closed after
        // both are gone.
        const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);

        if (display == nullptr)
            throw std::runtime_error ("there is no display");

        const HostWindow host (display.get());
        Watch watch (display.get(), host);
        int closedByThemselves = 0, notShown = 0, leftOpen = 0, hostTookFocus = 0, heldThrough = 0;

        for (int attempt = 1; attempt <= options.tries; ++attempt)
        {
            const auto outcome = watch.click (host.locate (options.spotX, options.spotY), options.pressedMs);
            // Also true of a menu that stayed even after Escape, so `heldThrough` tells only that
            // the menu survived the focus change.
            const auto stayedOpen = outcome.shown && ! outcome.closedByItself;

            closedByThemselves += outcome.closedByItself;
            notShown += ! outcome.shown;
            leftOpen += stayedOpen && ! outcome.closedOnEscape;
            hostTookFocus += outcome.hostTookFocus;
            heldThrough += outcome.hostTookFocus && stayedOpen;

            const auto wentWrong = ! outcome.shown || outcome.closedByItself || ! outcome.closedOnEscape;

            if (options.verbose || wentWrong || outcome.hostTookFocus)
            {
                std::cout << "Click " << attempt << ": "
                          << (! outcome.shown            ? "no menu"
                              : outcome.closedByItself   ? "the menu closed by itself"
                              : ! outcome.closedOnEscape ? "the menu stayed after Escape"
                                                         : "the menu stayed until Escape")
                          << "\n";

                for (const auto& line : outcome.events)
                    std::cout << line << "\n";
            }
        }

        std::cout << options.tries << (options.pressedMs > 0 ? " clicks" : " taps") << ": " << closedByThemselves
                  << " menus closed by themselves, " << notShown << " did not open, " << leftOpen
                  << " stayed after Escape. The host took the focus while the menu was up after " << hostTookFocus
                  << ", and the menu stayed open after " << heldThrough << " of them.\n";

        // The host taking the focus does not fail the run: 100 taps with 40 focus changes succeed
        // if each menu stays until Escape, while a single menu that closes by itself fails it.
        return closedByThemselves + notShown + leftOpen == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "drovanel-menuwatch: " << failure.what() << "\n" << usage;
        return EXIT_FAILURE;
    }
}

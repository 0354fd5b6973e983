// Plays another program on the same display whose small windows take the keyboard focus and are destroyed a moment
// later, as a notification or a message box that a click closes. Whoever asks the server about the focus just then
// is asked about a window that is gone.
#include "tools/CommandLine.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
constexpr auto usage = R"(Usage: drovanel-vanishing-windows [--seconds S] [--gap-ms MS] [--managed]

Makes a small window, gives it the focus and destroys it within three milliseconds, again and again, until S seconds
(the default, 60) have passed or it is terminated. Then it prints how many windows it made and how many took the focus.

  --seconds S   How long it runs.
  --gap-ms MS   How long it waits after each window: 0, the default, makes them back to back.
  --managed     Lets the window manager map each window, as an ordinary program's. Otherwise they pass it by.
)";

// Half the shortest side that tools/menuwatch takes for a menu, so that program does not mistake
// these windows for one.
constexpr int side = 20;
constexpr int longestLifeUs = 3000;
constexpr int mapPatienceMs = 100;

struct Options
{
    double seconds = 60.0;
    int gapMs = 0;
    bool managed = false;
};

Options parse (int argc, char* argv[])
{
    Options options;
    tools::readOptions (argc, argv,
                        [&] (const std::string& option, const auto& value)
                        {
                            if (option == "--seconds")
                                options.seconds = std::stod (value());
                            else if (option == "--gap-ms")
                                options.gapMs = std::stoi (value());
                            else if (option == "--managed")
                                options.managed = true;
                            else
                                return false;

                            return true;
                        });

    return options;
}

// The signal handler only sets this flag. The loop looks at it between windows, so the current one
// is finished and the totals are still printed.
volatile std::sig_atomic_t terminated = 0;

// Focusing a window that is not viewable yet is refused; that is part of the play, not a fault.
int ignoreOwnError (Display*, XErrorEvent*)
{
    // Xlib's default handler would end the process. Returning leaves the refused request without
    // effect, and the loop goes on.
    return 0;
}

// With `--managed` the window manager does the mapping in its own time, so a sync with the server
// does not tell when it is done. After 100 ms without a `MapNotify` the caller goes on regardless,
// and a focus that is then refused is not counted.
void awaitMapping (Display* display, ::Window window)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds (mapPatienceMs);

    for (XEvent event {}; std::chrono::steady_clock::now() < until;)
    {
        if (XCheckTypedWindowEvent (display, window, MapNotify, &event))
            return;

        std::this_thread::sleep_for (std::chrono::microseconds (200));
    }
}
} // namespace

int main (int argc, char* argv[])
{
    Options options;

    try
    {
        options = parse (argc, argv);
    }
    catch (const std::exception&)
    {
        std::cerr << usage;
        return 2;
    }

    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
    {
        std::cerr << "drovanel-vanishing-windows: no display\n";
        return 1;
    }

    XSetErrorHandler (ignoreOwnError);
    std::signal (SIGTERM, [] (int) { terminated = 1; });

    std::mt19937 random (std::random_device {}());
    std::uniform_int_distribution<int> lifeUs (0, longestLifeUs);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double> (options.seconds);
    long made = 0, focused = 0;

    while (! terminated && std::chrono::steady_clock::now() < until)
    {
        XSetWindowAttributes attributes {};
        attributes.override_redirect = options.managed ? False : True;
        attributes.background_pixel = WhitePixel (display, DefaultScreen (display));
        const auto window = XCreateWindow (display, DefaultRootWindow (display), 0, 0, side, side, 0, CopyFromParent,
                                           InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        // Selected before the mapping, or the `MapNotify` that `awaitMapping` looks for could be
        // missed and a managed window would cost the full 100 ms.
        XSelectInput (display, window, StructureNotifyMask);
        XMapWindow (display, window);
        // The server has handled the requests once this returns, so a window that bypasses the
        // window manager is mapped by now.
        XSync (display, False);

        if (options.managed)
            awaitMapping (display, window);

        XSetInputFocus (display, window, RevertToPointerRoot, CurrentTime);
        XSync (display, False);
        ::Window focus {};
        int revert {};
        // Asks the server who holds the focus, because a refusal does not show in what
        // `XSetInputFocus` returns. Another program may also have taken it in between. Such a
        // window counts in `made` but not in `focused`.
        XGetInputFocus (display, &focus, &revert);
        focused += focus == window ? 1 : 0;

        // Lasts from 0 to 3,000 microseconds, counted from the focus query. The sync after the
        // destruction sends it at once, rather than leaving it in Xlib's buffer through the gap.
        std::this_thread::sleep_for (std::chrono::microseconds (lifeUs (random)));
        XDestroyWindow (display, window);
        XSync (display, False);
        ++made;

        std::this_thread::sleep_for (std::chrono::milliseconds (options.gapMs));
    }

    std::cout << "windows " << made << ", focused " << focused << '\n';
    XCloseDisplay (display);
    return 0;
}

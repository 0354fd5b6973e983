#include "tests/plugin/BuiltModule.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

// After the test framework, whose names the X headers' macros would take.
#include "gui/framework/system/JuceX11.h"
#include "tests/plugin/EditorInTheHostsWindow.h"
#include "tests/support/GoneWindow.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace
{
using namespace test;

/** A host's handler as some toolkits have it: an X error that reaches it ends the program at once, without a save.
    Only the host's own toolkit, JUCE's hosting here, may meet errors on its own connection, as a toolkit does
    inside its traps.
*/
int endTheHost (::Display* display, XErrorEvent* error)
{
    if (auto* toolkit = juce::XWindowSystem::getInstanceWithoutCreating();
        toolkit != nullptr && display == toolkit->getDisplay())
        return 0;

    char text[128] {};
    XGetErrorText (display, error->error_code, text, sizeof text);
    std::fprintf (stderr, "An X error reached the host's handler: %s, request %d.%d, resource 0x%lx\n", text,
                  error->request_code, error->minor_code, error->resourceid);
    std::fflush (stderr);
    std::_Exit (1);
}

/** The same, set again by a host after the module has been loaded. */
int endTheHostToo (::Display* display, XErrorEvent* error)
{
    return endTheHost (display, error);
}

int heardByTheHost = 0;

int countError (::Display*, XErrorEvent*)
{
    ++heardByTheHost;
    return 0;
}

/** Sets the process's handler while it lives. */
struct HostsHandler
{
    explicit HostsHandler (XErrorHandler handler) : previous (XSetErrorHandler (handler)) {}
    ~HostsHandler() { XSetErrorHandler (previous); }

    const XErrorHandler previous;

    JUCE_DECLARE_NON_COPYABLE (HostsHandler)
};

/** A host's trap around requests of its own that may fail: while it lives, one connection's errors are the trap's,
    and every other connection's still go to the handler that was set before.
*/
class Trap
{
public:
    explicit Trap (::Display* trapped)
    {
        connection = trapped;
        heard = 0;
        outer = XSetErrorHandler (keep);
    }

    ~Trap()
    {
        XSync (connection, False);
        XSetErrorHandler (outer);
    }

    static inline int heard = 0;

private:
    static int keep (::Display* display, XErrorEvent* error)
    {
        if (display != connection)
            return outer (display, error);

        ++heard;
        return 0;
    }

    static inline ::Display* connection = nullptr;
    static inline XErrorHandler outer = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Trap)
};

/** Another program, whose small windows take the focus and vanish a moment later, some forty times a second, for as
    long as this lives. Should the host end before it, the program stops by itself soon after.
*/
class VanishingWindows
{
public:
    VanishingWindows()
    {
        if (! program.start (
                juce::StringArray { DROVANEL_VANISHING_WINDOWS_FILE, "--seconds", "120", "--gap-ms", "20" }, 0))
            throw std::runtime_error ("drovanel-vanishing-windows did not start");
    }

    ~VanishingWindows() { program.kill(); }

private:
    juce::ChildProcess program;

    JUCE_DECLARE_NON_COPYABLE (VanishingWindows)
};

/** Another program's window that holds the desktop's settings for every toolkit to watch, as a settings service
    keeps one. JUCE looks for it as it starts, so make it before the module is loaded.
*/
class SettingsWindow
{
public:
    SettingsWindow() : display (XOpenDisplay (nullptr), XCloseDisplay)
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

        window = XCreateSimpleWindow (display.get(), DefaultRootWindow (display.get()), 0, 0, 1, 1, 0, 0, 0);
        writeSettings();
        XSetSelectionOwner (display.get(), XInternAtom (display.get(), "_XSETTINGS_S0", False), window, CurrentTime);
        XSync (display.get(), False);
    }

    /** Changes the settings and goes at once, as the service does when it is restarted: whoever reads them on the
        news of the change asks about a window that is gone.
    */
    void changeAndGo()
    {
        ++serial;
        writeSettings();
        XDestroyWindow (display.get(), window);
        XSync (display.get(), False);
    }

private:
    /** No settings: the byte order, three bytes of padding, the serial and a count of none. */
    void writeSettings()
    {
        const std::array<juce::uint32, 3> settings { LSBFirst, juce::ByteOrder::swapIfBigEndian (serial), 0 };
        const auto atom = XInternAtom (display.get(), "_XSETTINGS_SETTINGS", False);
        XChangeProperty (display.get(), window, atom, atom, 8, PropModeReplace,
                         reinterpret_cast<const unsigned char*> (settings.data()), sizeof (settings));
    }

    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display;
    ::Window window {};
    juce::uint32 serial = 1;
};

/** The built module in a host whose handler, set once its own toolkit is up and before the module is loaded, ends
    it on any X error, with the module's editor inside the host's window.
*/
class AHostThatEndsOnAnyXError : public testing::Test
{
protected:
    AHostThatEndsOnAnyXError() : display (XOpenDisplay (nullptr), XCloseDisplay)
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs a display: run it through scripts/with-display");
    }

    /** Opens the instance's editor in a window of the host's, and waits until clicks land where JUCE thinks. */
    std::unique_ptr<host::EditorWindow> openEditor (host::HostedPlugin& instance)
    {
        auto window = std::make_unique<host::EditorWindow> (instance.getInstance());
        EXPECT_TRUE (awaitEditorInPlace (display.get(), *window));
        return window;
    }

    /** Taps the size button as a touchpad does, and presses Escape a little later, while the host's window has
        taken the focus first, as a window manager that focuses on a click gives it. True if a menu opened.
    */
    bool tapTheSizeButton (const host::EditorWindow& window)
    {
        constexpr int escapeAfterMs = 600, nextTapAfterMs = 400, lookMs = 10, focusHeldMs = 500;

        XSetInputFocus (display.get(), getHandle (window), RevertToParent, CurrentTime);
        XSync (display.get(), False);
        const auto tappedAtMs = juce::Time::getMillisecondCounter();
        tap (*window.getContentComponent(), sizeButton);

        // The other program's windows take the focus from the menu once the editor has stopped holding it.
        bool opened = false;

        while (! opened && juce::Time::getMillisecondCounter() - tappedAtMs < focusHeldMs)
        {
            opened = isAMenuShowing();
            runMessageLoopFor (lookMs);
        }

        runMessageLoopFor (escapeAfterMs - (int) (juce::Time::getMillisecondCounter() - tappedAtMs));
        pressEscape();
        runMessageLoopFor (nextTapAfterMs);
        return opened;
    }

    /** Whether a window as large as a menu passes the window manager by. Another program's windows may vanish
        while this asks about them, so it asks in a trap.
    */
    bool isAMenuShowing() const
    {
        constexpr int smallestMenuSide = 40;
        const Trap trap (display.get());
        ::Window root {}, parent {}, *children = nullptr;
        unsigned count = 0;
        bool found = false;

        if (XQueryTree (display.get(), DefaultRootWindow (display.get()), &root, &parent, &children, &count) == 0)
            return false;

        for (unsigned i = 0; i < count; ++i)
            if (XWindowAttributes attributes {}; XGetWindowAttributes (display.get(), children[i], &attributes) != 0)
                found = found
                        || (attributes.override_redirect && attributes.map_state == IsViewable
                            && std::min (attributes.width, attributes.height) >= smallestMenuSide);

        XFree (children);
        return found;
    }

    const HostsHandler handler { endTheHost };
    SettingsWindow desktopSettings;
    host::HostedPlugin plugin { getVst3Folder() };
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display;
};

TEST_F (AHostThatEndsOnAnyXError, RunsOnWhileAnotherProgramsWindowsTakeTheFocusAndVanish)
{
    // A tap a second: with one editor; with the same editor closed and opened again after the host has set its
    // handler anew; and with a second instance's editor beside it.
    constexpr int tapsPerStage = 20;
    constexpr int closedForMs = 200;

    const VanishingWindows otherProgram;

    // Every stage must have opened menus, so that the editor's focus hold was at work. Not every tap opens one that
    // lasts: a window that takes the focus just then closes it, as it would for a user.
    const auto tapOn = [this] (const host::EditorWindow& window)
    {
        int menus = 0;

        for (int i = 0; i < tapsPerStage; ++i)
            menus += tapTheSizeButton (window) ? 1 : 0;

        EXPECT_GE (menus, tapsPerStage / 4) << "the taps did not open the size menu";
    };

    auto window = openEditor (plugin);
    tapOn (*window);

    const HostsHandler setAgain { endTheHostToo };
    window.reset();
    runMessageLoopFor (closedForMs);
    window = openEditor (plugin);
    tapOn (*window);

    host::HostedPlugin second { getVst3Folder() };
    const auto secondWindow = openEditor (second);
    tapOn (*secondWindow);
}

TEST_F (AHostThatEndsOnAnyXError, RunsOnWhenTheDesktopsSettingsWindowGoesBeforeAnyEditorOpens)
{
    // JUCE's own message thread in the module reads its connection until an editor opens.
    constexpr int moduleAnswersWithinMs = 500;
    runMessageLoopFor (moduleAnswersWithinMs);
    desktopSettings.changeAndGo();
    runMessageLoopFor (moduleAnswersWithinMs);

    const auto window = openEditor (plugin);
    EXPECT_TRUE (tapTheSizeButton (*window));
}

TEST_F (AHostThatEndsOnAnyXError, StillHearsOfTheErrorsOfItsOwnConnection)
{
    // Set after the module was loaded and before its editor opens.
    const HostsHandler counting { countError };
    const auto window = openEditor (plugin);
    tapTheSizeButton (*window);

    heardByTheHost = 0;
    askAboutAGoneWindow (display.get());
    EXPECT_EQ (heardByTheHost, 1);

    {
        const Trap trap (display.get());
        askAboutAGoneWindow (display.get());
        EXPECT_EQ (Trap::heard, 1);
    }
    EXPECT_EQ (heardByTheHost, 1) << "the trap did not keep its error";

    // So a toolkit that checks its own handler before it sets a trap finds it where it left it.
    EXPECT_EQ (XSetErrorHandler (countError), &countError);
}
} // namespace

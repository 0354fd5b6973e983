#include "gui/framework/system/WindowSystemErrors.h"

#include <gtest/gtest.h>

// After the test framework, whose names the X headers' macros would take.
#include "gui/framework/system/JuceX11.h"
#include "tests/support/GoneWindow.h"

namespace
{
struct Heard
{
    ::Display* display;
    int errorCode;
};

std::vector<Heard> heardByTheHost;

int hearError (::Display* display, XErrorEvent* error)
{
    heardByTheHost.push_back ({ display, error->error_code });
    return 0;
}

int hearErrorToo (::Display* display, XErrorEvent* error)
{
    return hearError (display, error);
}

/** The host's handler is set once JUCE is up, as a host's is before it loads a plug-in. */
class WindowSystemErrors : public testing::TestWithParam<test::GoneWindowRequest>
{
protected:
    WindowSystemErrors() : previous (XSetErrorHandler (hearError)), host (XOpenDisplay (nullptr), XCloseDisplay)
    {
        heardByTheHost.clear();
    }

    ~WindowSystemErrors() override { XSetErrorHandler (previous); }

    /** What the host's handler heard of the last request, on which connection. */
    std::vector<Heard> ask (::Display* display)
    {
        heardByTheHost.clear();
        test::askAboutAGoneWindow (display, GetParam());
        return std::exchange (heardByTheHost, {});
    }

    ::Display* plugin() const { return juce::XWindowSystem::getInstance()->getDisplay(); }

    const XErrorHandler previous;
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> host;
};

TEST_P (WindowSystemErrors, NeverReachTheHostFromThePluginsConnection)
{
    ASSERT_EQ (ask (plugin()).size(), 1u) << "the error was not made";

    XLV::keepWindowSystemErrorsFromTheHost();
    EXPECT_TRUE (ask (plugin()).empty());

    // A host that sets its handler afterwards, and the next editor.
    XSetErrorHandler (hearErrorToo);
    EXPECT_TRUE (ask (plugin()).empty());
    XLV::keepWindowSystemErrorsFromTheHost();
    EXPECT_TRUE (ask (plugin()).empty());

    // A connection that JUCE opens anew once it has shut down and started again.
    juce::XWindowSystem::deleteInstance();
    ASSERT_EQ (ask (plugin()).size(), 1u);
    XLV::keepWindowSystemErrorsFromTheHost();
    EXPECT_TRUE (ask (plugin()).empty());
}

TEST_P (WindowSystemErrors, StillReachTheHostFromItsOwnConnection)
{
    XLV::keepWindowSystemErrorsFromTheHost();

    const auto heard = ask (host.get());
    ASSERT_EQ (heard.size(), 1u);
    EXPECT_EQ (heard.front().display, host.get());
    EXPECT_EQ (heard.front().errorCode, BadWindow);

    // The process's handler is the host's still, so a trap that the host sets and takes away works as before.
    EXPECT_EQ (XSetErrorHandler (hearErrorToo), &hearError);
    EXPECT_EQ (ask (host.get()).size(), 1u);
    XSetErrorHandler (hearError);
}

INSTANTIATE_TEST_SUITE_P (Requests, WindowSystemErrors,
                          testing::Values (test::GoneWindowRequest::map, test::GoneWindowRequest::queryTree),
                          [] (const auto& request) {
                              return std::string (request.param == test::GoneWindowRequest::map ? "OnTheirOwn"
                                                                                                : "InPlaceOfAReply");
                          });
} // namespace

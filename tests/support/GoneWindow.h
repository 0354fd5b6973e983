#pragma once

// Include after the test framework, whose names the X headers' macros would take.
#include <X11/Xlib.h>

namespace test
{
/** A request that the server refuses with BadWindow: one whose error comes on its own, or one whose error comes in
    place of the reply that Xlib waits for.
*/
enum class GoneWindowRequest
{
    map,
    queryTree
};

/** Asks, on the given connection, about a window of its own that is already gone, and waits for the answer. */
inline void askAboutAGoneWindow (Display* display, GoneWindowRequest request = GoneWindowRequest::map)
{
    const auto gone = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow (display, gone);

    if (request == GoneWindowRequest::map)
    {
        XMapWindow (display, gone);
    }
    else
    {
        ::Window root {}, parent {}, *children = nullptr;
        unsigned count = 0;

        if (XQueryTree (display, gone, &root, &parent, &children, &count) != 0)
            XFree (children);
    }

    XSync (display, False);
}
} // namespace test

#pragma once

namespace XLV
{
/** Hands the window system's events that wait unread in the plug-in's own queue to JUCE, in a message of their own.

    In a host on Linux, the editor's X events are read only when the host's run loop sees the X connection readable.
    A reply to any request made outside that moment (an open menu asks for the focus and the pointer twenty times a
    second) can carry a click into Xlib's queue and leave the connection quiet, so that the click waits there for the
    next X event: a menu does not open, a chosen item is not applied, and a menu opened by such a late click may find
    the focus gone and close at once. Called on each editor tick, this bounds that wait to one tick. Does nothing
    elsewhere. Message thread only.
*/
void handleQueuedWindowEvents();
} // namespace XLV

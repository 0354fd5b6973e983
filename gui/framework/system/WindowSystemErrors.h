#pragma once

namespace XLV
{
/** Keeps the errors that the X server sends on the plug-in's own connection from reaching the host.

    Xlib has one error handler for the whole process, and a plug-in lives in its host's: JUCE sets none there, so
    an error on the plug-in's connection goes to the host's handler, and a toolkit's handler ends the program on any
    error that it did not expect. Such errors come from races nothing in the plug-in can close: JUCE asks where the
    focus is and then for that window's tree, and another program may destroy the window in between.

    So the connection itself drops its errors before any handler sees them, and every other connection, the host's
    included, goes on as before: the process-wide handler is never touched, so a host's own traps keep working, a
    handler that the host sets later cannot undo this, and nothing is ever put back over one.

    JUCE opens the connection as the module loads, and meets errors on it before any editor opens (when another
    program's settings window goes), so each new instance calls this; each editor calls it too, which also covers a
    connection that JUCE opened anew after shutting down. Called on another thread than JUCE's message thread, it
    does its work there soon after. Does nothing elsewhere than on Linux.
*/
void keepWindowSystemErrorsFromTheHost();
} // namespace XLV

#include "gui/framework/system/WindowSystemErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include "gui/framework/system/JuceX11.h"

#include <X11/Xproto.h>

#include <dlfcn.h>
#endif

namespace XLV
{
#if JUCE_LINUX
namespace
{
// Xlib's hook that turns an error from its wire form into the event that the handler gets. It is per connection, and
// an error whose hook answers False is dropped before the process-wide handler is called.
using WireToError = Bool (*) (::Display*, XErrorEvent*, xError*);
using SetWireToError = WireToError (*) (::Display*, int errorCode, WireToError);

constexpr int firstErrorCode = 1, lastErrorCode = 255;

Bool dropError (::Display*, XErrorEvent*, xError*)
{
    return False;
}

SetWireToError findSetWireToError()
{
    // JUCE's own copy of Xlib, which it loaded when it opened the connection: the module links no X library.
    auto* xlib = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);

    if (xlib == nullptr)
        return nullptr;

    auto* found = reinterpret_cast<SetWireToError> (dlsym (xlib, "XESetWireToError"));

    // JUCE holds the library open for as long as the connection lives.
    dlclose (xlib);
    return found;
}
} // namespace
#endif

void keepWindowSystemErrorsFromTheHost()
{
#if JUCE_LINUX
    // Xlib is not made safe for other threads in a plug-in, so only JUCE's message thread touches the connection.
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        // Allocates.
        juce::MessageManager::callAsync (keepWindowSystemErrorsFromTheHost);
        return;
    }

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto setWireToError = findSetWireToError();

    if (display == nullptr || setWireToError == nullptr)
        return;

    // Every code, the extensions' too. The hooks are the connection's, and go with it when JUCE closes it, which it
    // does before the module can be unloaded.
    juce::XWindowSystemUtilities::ScopedXLock lock;

    for (int code = firstErrorCode; code <= lastErrorCode; ++code)
        setWireToError (display, code, dropError);
#endif
}
} // namespace XLV

#include "gui/framework/system/QueuedWindowEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
// JUCE keeps its X connection to itself, so its own headers are the way in, after the X headers that they expect.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/Xmd.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/Xrender.h>
#include <X11/keysym.h>
#undef SIZEOF
#undef KeyPress
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <juce_gui_basics/native/x11/juce_linux_X11_Symbols.h>
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>
#endif

namespace XLV
{
void handleQueuedWindowEvents()
{
#if JUCE_LINUX
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();

    if (display == nullptr || x11->xEventsQueued (display, QueuedAlready) == 0)
        return;

    // A message of its own, since a waiting click may close the editor whose tick this is. Allocates only then.
    juce::MessageManager::callAsync ([connection = x11->xConnectionNumber (display)]
                                     { juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (connection); });
#endif
}
} // namespace XLV

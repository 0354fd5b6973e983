#include "gui/framework/system/QueuedWindowEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include "gui/framework/system/JuceX11.h"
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

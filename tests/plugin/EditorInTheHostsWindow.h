#pragma once

#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"

// Include after the test framework, whose names the X headers' macros would take.
#include <X11/Xlib.h>

namespace test
{
/** The size button, on the editor at the medium size at which it opens. */
inline constexpr juce::Point<int> sizeButton { 872, 42 };

inline ::Window getHandle (const host::EditorWindow& window)
{
    return reinterpret_cast<::Window> (window.getWindowHandle());
}

/** Waits until the editor in the host's window has the size at which it opens, and the server has put the window
    where JUCE thinks it is: the window manager's frame moves it after JUCE has placed it, and clicks go by JUCE's
    idea of it. False if that does not happen.
*/
[[nodiscard]] inline bool awaitEditorInPlace (Display* display, const host::EditorWindow& window)
{
    constexpr int openedWidth = 1123;
    const auto& editor = *window.getContentComponent();

    const auto onScreen = [&]
    {
        juce::Point<int> position;
        ::Window child {};
        XTranslateCoordinates (display, getHandle (window), DefaultRootWindow (display), 0, 0, &position.x, &position.y,
                               &child);
        return position;
    };

    return waitUntil ([&] { return editor.getWidth() == openedWidth && window.isShowing(); })
           && waitUntil ([&] { return editor.getScreenPosition() == onScreen(); });
}
} // namespace test

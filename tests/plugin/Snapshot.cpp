/*
 * Reads a window's pixels back from the screen, by JUCE's native snapshot on Windows and elsewhere
 * from the X root window, over a connection that lives for this one call.
 */
#include "tests/plugin/Snapshot.h"

#if ! JUCE_WINDOWS
#include <X11/Xutil.h>
#endif

namespace test
{
juce::Image takeSnapshot (juce::Component& window)
{
#if JUCE_WINDOWS
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle());
#else
    // Here JUCE's own function reads an uninitialised flag, which the sanitizers do not let pass.
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    // The root window is measured in physical pixels, so the logical bounds are scaled first, and
    // the image takes the physical size.
    const auto area = displays.logicalToPhysical (window.getScreenBounds());

    auto* display = XOpenDisplay (nullptr);
    auto* pixels = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                              (unsigned int) area.getWidth(), (unsigned int) area.getHeight(), AllPlanes, ZPixmap);

    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y) | 0xff000000));

    XDestroyImage (pixels);
    XCloseDisplay (display);
    return image;
#endif
}
} // namespace test

#pragma once

#include "tests/plugin/Snapshot.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

namespace test
{
/** The pixels in the purple that the delay section lights up in. An empty or unpainted window has none. */
inline int countPurplePixels (const juce::Image& image)
{
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto pixel = image.getPixelAt (x, y);
                pixel.getBlue() > pixel.getRed() + 60 && pixel.getRed() > pixel.getGreen())
                ++count;

    return count;
}

/** Opens the module's editor in a window, waits for it to appear on the screen at the medium size, and closes it. */
inline void expectEditorToShow (host::HostedPlugin& plugin)
{
    host::EditorWindow window (plugin.getInstance());

    EXPECT_TRUE (waitUntil ([&] { return countPurplePixels (takeSnapshot (window)) > 1000; }));
    EXPECT_EQ (window.getContentComponent()->getWidth(), 1123);
    EXPECT_EQ (window.getContentComponent()->getHeight(), 554);
}
} // namespace test

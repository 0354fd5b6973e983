#pragma once

#include "tests/plugin/Probes.h"
#include "tests/plugin/Snapshot.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"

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

/** Opens the editor of a plug-in that is playing, sees it appear at the medium size and follow a parameter, and
    closes it.
*/
inline void expectEditorToShow (host::HostedPlugin& plugin)
{
    host::EditorWindow window (plugin.getInstance());
    const auto isLit = [&] { return countPurplePixels (takeSnapshot (window)) > 1000; };

    EXPECT_TRUE (waitUntil (isLit));
    EXPECT_EQ (window.getContentComponent()->getWidth(), 1123);
    EXPECT_EQ (window.getContentComponent()->getHeight(), 554);

    auto& bypass = findParameter (plugin, "Bypass");
    bypass.setValue (1.0f);
    EXPECT_TRUE (waitUntil ([&] { return ! isLit(); }));
    bypass.setValue (0.0f);
}
} // namespace test

#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** The folder in which the built host looks for the module. */
inline juce::File getVst3Folder()
{
    return juce::File (DROVANEL_HOST_FILE).getSiblingFile ("VST3");
}
} // namespace test

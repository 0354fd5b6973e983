#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace velmoris
{
/** Creates the host parameters, in the order in which hosts list them. */
void addParameters (juce::AudioProcessorValueTreeState&);
} // namespace velmoris

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace velmoris
{
/** A parameter's plain value as it is now. The state's tree would not do: it lags automation. */
float readParameter (const juce::AudioProcessorValueTreeState&, juce::StringRef parameterId);

/** Sets a parameter's plain value through the state's tree, without a change gesture. Message thread only. */
void writeParameter (juce::AudioProcessorValueTreeState&, juce::StringRef parameterId, float value);
} // namespace velmoris

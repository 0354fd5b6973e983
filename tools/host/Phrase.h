#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{
/** Four bars of plucked notes in stereo that loop without a click, with rests in which to hear the echoes. */
juce::AudioBuffer<float> createPhrase (double sampleRate, double bpm);
} // namespace host

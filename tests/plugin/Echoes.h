#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace test
{
/** How far an echo's peak may lie from the delay time: the filters in its path take a little time of their own. */
constexpr double echoToleranceMs = 1.5;

/** A click in the first sample of every channel, then silence. */
inline juce::AudioBuffer<float> createClick (int numChannels, int numSamples)
{
    juce::AudioBuffer<float> audio (numChannels, numSamples);
    audio.clear();

    for (int channel = 0; channel < numChannels; ++channel)
        audio.setSample (channel, 0, 0.5f);

    return audio;
}

/** The time of the loudest sample after the dry click has passed. */
inline double findEchoMs (const juce::AudioBuffer<float>& audio, int channel, double sampleRate)
{
    constexpr double dryClickSeconds = 0.01;

    const auto* samples = audio.getReadPointer (channel);
    const auto* peak =
        std::max_element (samples + (int) (dryClickSeconds * sampleRate), samples + audio.getNumSamples(),
                          [] (float a, float b) { return std::abs (a) < std::abs (b); });

    return 1000.0 * (double) (peak - samples) / sampleRate;
}
} // namespace test

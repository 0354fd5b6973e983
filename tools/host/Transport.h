#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{
/** A transport in 4/4 that is always playing. It belongs to whichever thread processes the audio. */
struct Transport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        const auto seconds = (double) positionSamples / sampleRate;

        PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (bpm);
        info.setTimeSignature (TimeSignature {});
        info.setTimeInSamples (positionSamples);
        info.setTimeInSeconds (seconds);
        info.setPpqPosition (seconds * bpm / 60.0);
        return info;
    }

    static constexpr double defaultBpm = 120.0;

    double bpm = defaultBpm;
    double sampleRate = 48000.0;
    juce::int64 positionSamples = 0;
};
} // namespace host

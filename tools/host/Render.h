#pragma once

#include "tools/host/HostedPlugin.h"

namespace host
{
/** Mono or stereo audio in memory. */
struct Clip
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 48000.0;
};

/** Throws `Failure` unless the file holds mono or stereo audio. */
Clip readClip (const juce::File& file);

/** Writes a WAV file in 32-bit float, which cannot clip. On `Failure`, a file that was there stays as it was. */
void writeClip (const Clip& clip, const juce::File& file);

/** Plays the clip through the plug-in from the start of the first bar, in stereo, until the echoes have died away.
    Those that never would are faded out.
*/
Clip render (HostedPlugin& plugin, const Clip& input);
} // namespace host

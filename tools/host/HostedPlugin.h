#pragma once

#include "tools/host/Transport.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace host
{
/** One instance of the built module, loaded through JUCE's VST3 hosting and driven by a transport.
    `process` may run on an audio thread; everything else is for the message thread, and throws `Failure`.
*/
class HostedPlugin
{
public:
    /** Loads the bundle "Velmoris Drovanel.vst3" that lies in the given folder. */
    explicit HostedPlugin (const juce::File& vst3Folder);

    void loadPreset (const juce::File& presetFile);

    /** Chooses mono or stereo buses, empties the delay lines and rewinds the transport. */
    void prepare (double sampleRate, int numInputs = 2, int numOutputs = 2);

    /** Processes any length in place, in blocks as a workstation would, and moves the transport on. */
    void process (juce::AudioBuffer<float>& audio);

    juce::AudioPluginInstance& getInstance() { return *instance; }

    static constexpr int blockSize = 512;

    Transport transport;

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer noMidi;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HostedPlugin)
};
} // namespace host

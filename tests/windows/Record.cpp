/*
 * Renders one phrase through the plugin in its starting state and again in a state restored from
 * an edited instance, then leaves the input, both outputs, the state and its parameter
 * descriptions in the output folder. Three instances keep the roles apart: one is rendered
 * untouched, one only supplies the state, and one receives it.
 */
#include "tests/plugin/Probes.h"
#include "tests/windows/References.h"
#include "tools/host/Phrase.h"

#include <iostream>

// Records what the Linux module does, for the tests under Wine to compare with.
int main (int argc, char** argv)
{
    // The program's own name counts too, so two arguments make 3.
    if (argc != 3)
    {
        std::cerr << "Usage: record_references VST3-FOLDER OUTPUT-FOLDER\n";
        return EXIT_FAILURE;
    }

    // Declared before the plugins, so that it is destroyed after them.
    const juce::ScopedJuceInitialiser_GUI runtime;
    const juce::File vst3Folder (juce::String::fromUTF8 (argv[1]));
    const test::References references { juce::File (juce::String::fromUTF8 (argv[2])) };

    constexpr double sampleRate = 48000.0;
    // One constant serves both the phrase and the clip's rate, so the two cannot disagree.
    const host::Clip phrase { host::createPhrase (sampleRate, host::Transport::defaultBpm), sampleRate };
    host::writeClip (phrase, references.input);

    host::HostedPlugin untouched (vst3Folder);
    host::writeClip (host::render (untouched, phrase), references.outputAtStart);

    // Every stage of the signal path takes part.
    host::HostedPlugin edited (vst3Folder);
    test::set (edited, { { "Delay Sync", "Off" },
                         { "Delay Time", "620" },
                         { "Delay Feedback", "30" },
                         { "Delay Glide", "20" },
                         { "Loop Length", "2 bars" },
                         { "Pitch 1", "-5" },
                         { "Pitch 2", "7" },
                         { "Character - Drive", "40" },
                         { "Character - Grit", "30" },
                         { "Character - Noise", "20" },
                         { "Character - Leak", "10" },
                         { "Modulation - Wave", "Sine" },
                         { "Modulation - Depth", "15" },
                         { "Modulation - Stereo", "90" },
                         { "Filter - Power", "On" },
                         { "High Pass Filter - Frequency", "180" },
                         { "Low Pass Filter - Frequency", "2400" },
                         { "Low Pass Filter - Resonance", "0.3" },
                         { "Ping-Pong", "On" },
                         { "In", "3" } });
    const auto state = test::saveState (edited);

    // Nothing but the saved state links this instance to the edited one, so the recorded sound and
    // parameters are what a restore gives, not what the edits gave.
    host::HostedPlugin restored (vst3Folder);
    test::restoreState (restored, state);
    host::writeClip (host::render (restored, phrase), references.outputOfState);

    // The exit status reports these two writes, and the second is tried only if the first
    // succeeds.
    const auto written = references.state.replaceWithData (state.getData(), state.getSize())
                         && references.parametersOfState.replaceWithText (test::describeParameters (restored));
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

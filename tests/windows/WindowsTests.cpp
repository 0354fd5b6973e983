/*
 * Checks the installed plugin under Windows against files recorded on Linux, which are looked up
 * in the current working directory, and checks that its presets, manual and settings are at fixed
 * places. The fixture gives each test a JUCE runtime and a plugin instance of its own. Audio is
 * compared with the recordings twice: once as rendered by a separate host program, and once as
 * rendered in this process after a Linux state has been restored.
 */
#include "tests/plugin/EditorCheck.h"
#include "tests/plugin/Probes.h"
#include "tests/windows/References.h"
#include "tools/host/Player.h"

#include <gtest/gtest.h>

#include <iostream>

namespace
{
constexpr auto vst3Folder = "C:/Program Files/Common Files/VST3";

juce::String hostProgram;

struct Windows : testing::Test
{
    /** The two C libraries round sines and powers differently in the last bit, and feedback adds that up. */
    static void expectSameAudio (const host::Clip& onWindows, const juce::File& fileFromLinux)
    {
        constexpr float toleranceDb = -80.0f, floorDb = -200.0f;

        const auto onLinux = host::readClip (fileFromLinux);
        const auto difference = test::maxDifference (onWindows.audio, onLinux.audio);
        // Identical audio has a difference of 0, which is printed as the floor of -200 rather than
        // as minus infinity.
        const auto differenceDb = juce::Decibels::gainToDecibels (difference, floorDb);
        std::cout << "The largest difference from Linux is " << difference << " (" << differenceDb << " dBFS)\n";

        // -80 dB is a gain of 0.0001, so a largest difference of 0.00005 passes and one of 0.0002
        // fails.
        EXPECT_LT (difference, juce::Decibels::decibelsToGain (toleranceDb));
        // The tolerance is the sample rate taken as a count of samples, so the lengths may differ
        // by one second: 48000 samples at 48 kHz.
        EXPECT_NEAR (onWindows.audio.getNumSamples(), onLinux.audio.getNumSamples(), onLinux.sampleRate);
    }

    // The order matters: members are destroyed in reverse, so the plugin goes before the runtime
    // it needs.
    const juce::ScopedJuceInitialiser_GUI runtime;
    const test::References references { juce::File::getCurrentWorkingDirectory() };
    host::HostedPlugin plugin { juce::File (vst3Folder) };
};

TEST_F (Windows, StartsWithTheFactoryPresetFromTheMachineWideFolder)
{
    host::HostedPlugin other { juce::File (vst3Folder) };
    const auto presets = juce::File ("C:/ProgramData/Velmoris/Velmoris Drovanel/Presets");

    other.loadPreset (presets.getChildFile ("Init.velmoris"));
    // The two must differ here, or the match below would also hold if loading a preset did
    // nothing.
    EXPECT_NE (test::describeParameters (plugin), test::describeParameters (other));

    other.loadPreset (presets.getChildFile ("Factory/[SEQ] Flourish.velmoris"));
    EXPECT_EQ (test::describeParameters (plugin), test::describeParameters (other));
}

TEST_F (Windows, HasItsManualInTheProgramFilesFolder)
{
    juce::FileInputStream manual (
        juce::File ("C:/Program Files/Velmoris/Velmoris Drovanel/Velmoris Drovanel Manual.pdf"));

    ASSERT_TRUE (manual.openedOk());
    EXPECT_TRUE (manual.readNextLine().startsWith ("%PDF-"));
}

TEST_F (Windows, TheHostRendersTheSameAudioAsOnLinux)
{
    const auto output = references.folder.getChildFile ("output.wav");

    juce::ChildProcess process;
    // Bare file names are passed, which the host program resolves in the working directory it
    // inherits from this process.
    ASSERT_TRUE (
        process.start (juce::StringArray { hostProgram, references.input.getFileName(), output.getFileName() }));
    // Reading to the end lasts until the process is done, so the exit code is final when it is
    // asked for.
    const auto text = process.readAllProcessOutput();
    ASSERT_EQ (process.getExitCode(), 0u) << text;

    expectSameAudio (host::readClip (output), references.outputAtStart);
}

TEST_F (Windows, RestoresAStateSavedOnLinux)
{
    juce::MemoryBlock state;
    ASSERT_TRUE (references.state.loadFileAsData (state));
    test::restoreState (plugin, state);

    // Carriage returns are dropped, so that line endings alone cannot make the texts differ.
    EXPECT_EQ (test::describeParameters (plugin),
               references.parametersOfState.loadFileAsString().removeCharacters ("\r").toStdString());
    expectSameAudio (host::render (plugin, host::readClip (references.input)), references.outputOfState);
}

TEST_F (Windows, ShowsItsEditorAndWritesItsSettingsInThePerUserFolder)
{
    const auto settingsFile = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                  .getChildFile ("Velmoris/Velmoris Drovanel/plugin.settings");
    // A file left by an earlier run fails the test here, since it would hide whether this run
    // writes one.
    ASSERT_FALSE (settingsFile.exists());

    const host::Player player (plugin);
    test::expectEditorToShow (plugin);

    const auto settings = juce::parseXMLIfTagMatches (settingsFile, "settings");
    // Null stands for a file that is absent, is not valid XML or has another root tag; the
    // assertion stops the test before the pointer is used.
    ASSERT_NE (settings, nullptr);
    ASSERT_NE (settings->getChildByName ("gui"), nullptr);
    EXPECT_EQ (settings->getChildByName ("gui")->getIntAttribute ("size"), 2);
}
} // namespace

int main (int argc, char** argv)
{
    // GoogleTest takes its own flags out of the arguments first, so that argv[1] below is the host
    // program even when flags come before it.
    testing::InitGoogleTest (&argc, argv);
    hostProgram = argc > 1 ? argv[1] : "";
    return RUN_ALL_TESTS();
}

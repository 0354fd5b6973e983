#include "tests/plugin/Echoes.h"
#include "tests/support/Sandbox.h"
#include "tools/host/Render.h"

#include <gmock/gmock.h>

namespace
{
using namespace test;
using testing::HasSubstr;

constexpr double sampleRate = 22050.0;

std::string withoutLibraryNotices (const juce::String& output)
{
    const auto debugBanner = juce::SystemStats::getJUCEVersion() + "\n";

    // Given no display, JUCE still tries the first, which may be the one that the other tests use.
    const auto sharedMemoryNotice = "Xlib:  extension \"MIT-SHM\" missing on display \":0.0\".\n";

    return output.replace (debugBanner, {}).replace (sharedMemoryNotice, {}).toStdString();
}

struct HostCommand : testing::Test
{
    struct Outcome
    {
        std::string text;
        juce::uint32 exitCode;
    };

    HostCommand() { host::writeClip ({ createClick (1, 100), sampleRate }, folder.getChildFile ("in.wav")); }

    /** Runs the host in the scratch folder, without a display. */
    Outcome run (const juce::String& arguments)
    {
        juce::StringArray command { "env", "-u", "DISPLAY", "-C", folder.getFullPathName(), DROVANEL_HOST_FILE };
        command.addTokens (arguments, false);

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command));
        const auto text = withoutLibraryNotices (process.readAllProcessOutput());
        EXPECT_THAT (text, testing::Not (HasSubstr ("JUCE Assertion failure")));
        EXPECT_TRUE (process.waitForProcessToFinish (-1));
        return { text, process.getExitCode() };
    }

    /** Renders the click with a preset that is the defaults but for the given values. */
    host::Clip renderWith (const std::map<juce::String, double>& values, const juce::String& options = {})
    {
        juce::XmlElement preset ("velmoris_drovanel");

        for (const auto& [id, value] : values)
        {
            auto* parameter = preset.createNewChildElement ("PARAM");
            parameter->setAttribute ("id", id);
            parameter->setAttribute ("value", value);
        }

        EXPECT_TRUE (preset.writeTo (folder.getChildFile ("test.velmoris")));

        const juce::String name (juce::CharPointer_UTF8 ("\xc3\xa9"
                                                         "cho.wav"));
        const auto outcome = run ("in.wav " + name + " --preset test.velmoris " + options);
        EXPECT_EQ (outcome.exitCode, 0u);
        EXPECT_EQ (outcome.text, "Wrote " + folder.getChildFile (name).getFullPathName().toStdString() + "\n");
        return host::readClip (folder.getChildFile (name));
    }

    std::map<juce::String, juce::String> readFolder() const
    {
        std::map<juce::String, juce::String> contents;

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        {
            juce::MemoryBlock bytes;
            file.loadFileAsData (bytes);
            contents[file.getFullPathName()] = bytes.toBase64Encoding();
        }

        return contents;
    }

    const juce::File folder = Sandbox::getScratchFolder();
};

TEST_F (HostCommand, RendersWithThePresetAndTempoUntilTheEchoHasDied)
{
    constexpr double oneBeatNote = 9.0, beatMs = 60000.0 / 80.0;

    const auto output = renderWith (
        { { "paramDelaySync", 1.0 }, { "paramDelayNote", oneBeatNote }, { "paramPitch2", 6.0 } }, "--bpm 80");

    EXPECT_EQ (output.sampleRate, sampleRate);
    ASSERT_EQ (output.audio.getNumChannels(), 2);
    EXPECT_NEAR (findEchoMs (output.audio, 1, sampleRate), beatMs, echoToleranceMs);
    EXPECT_LT (output.audio.getNumSamples(), sampleRate);
}

TEST_F (HostCommand, FadesOutEchoesThatNeverDie)
{
    const auto audio = renderWith ({ { "paramDelayFeedback", 100.0 } }).audio;
    const auto second = (int) sampleRate;

    ASSERT_NEAR (audio.getNumSamples() / sampleRate, 30.0, 0.1);
    EXPECT_GT (audio.getMagnitude (26 * second, second), 0.05f);
    EXPECT_LT (audio.getMagnitude (audio.getNumSamples() - 100, 100), 0.005f);
}

TEST_F (HostCommand, RefusesInOneLineAndChangesNoFile)
{
    folder.getChildFile ("out.wav").replaceWithText ("An earlier render");
    folder.getChildFile ("text.wav").replaceWithText ("Not audio");
    folder.getChildFile ("other.velmoris").replaceWithText ("<another_plugin/>");
    folder.getChildFile ("folder.wav").createDirectory();
    folder.getChildFile ("in.wav").createSymbolicLink (folder.getChildFile ("link.wav"), false);
    host::writeClip ({ createClick (3, 100), sampleRate }, folder.getChildFile ("three.wav"));
    host::writeClip ({ createClick (1, 100), 100.0 }, folder.getChildFile ("slow.wav"));
    const auto before = readFolder();

    const std::pair<const char*, const char*> cases[] {
        { "missing.wav out.wav", "missing.wav was not found" },
        { "text.wav out.wav", "text.wav cannot be read" },
        { "three.wav out.wav", "neither mono nor stereo" },
        { "slow.wav out.wav", "sample rate" },
        { "in.wav", "give both" },
        { "link.wav in.wav", "both the input and the output" },
        { "in.wav other.velmoris", "must end in .wav" },
        { "in.wav folder.wav", "folder.wav cannot be written" },
        { "in.wav missing/out.wav", "out.wav cannot be written" },
        { "in.wav out.wav --preset missing.velmoris", "missing.velmoris was not found" },
        { "in.wav out.wav --preset other.velmoris", "is not a Velmoris Drovanel preset" },
        { "in.wav out.wav --bpm", "--bpm needs a value" },
        { "in.wav out.wav --bpm 90x", "--bpm takes a number" },
        { "in.wav out.wav --bpm nan", "--bpm takes a number" },
        { "in.wav out.wav --bpm 0", "--bpm takes a number" },
        { "in.wav out.wav --tempo 90", "unknown option --tempo" },
    };

    for (const auto& [arguments, complaint] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto outcome = run (arguments);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_THAT (outcome.text, HasSubstr (complaint));
        EXPECT_EQ (std::ranges::count (outcome.text, '\n'), 1) << outcome.text;
        EXPECT_TRUE (readFolder() == before);
    }
}

TEST_F (HostCommand, ExplainsItself)
{
    const auto outcome = run ("in.wav --help");

    EXPECT_EQ (outcome.exitCode, 0u);
    EXPECT_THAT (outcome.text, HasSubstr ("--preset FILE"));
}

TEST_F (HostCommand, WithoutADisplayRendersThePhraseAndSaysWhere)
{
    const auto outcome = run ("--bpm 480");
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.text;

    const juce::File file (juce::String (outcome.text).fromLastOccurrenceOf ("Wrote ", false, false).trimEnd());
    const auto clip = host::readClip (file);
    file.deleteFile();

    EXPECT_GE (clip.audio.getNumSamples(), 2.0 * clip.sampleRate); // Four bars
    EXPECT_GT (clip.audio.getMagnitude (0, clip.audio.getNumSamples()), 0.1f);
}
} // namespace

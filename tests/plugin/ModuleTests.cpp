/*
 * Loads the built plug-in into this process and checks it as a host sees it: its identity,
 * parameters, sound, saved state and editor. The fixture owns a fresh plug-in for each test. A
 * test usually sets parameters by name and text, prepares the plug-in for a layout, processes one
 * buffer with a click in it and measures how late the echo comes. Preparing comes before
 * processing, and the transport's tempo and position have to be set before the audio that should
 * follow them.
 */
#include "tests/plugin/BuiltModule.h"
#include "tests/plugin/Echoes.h"
#include "tests/plugin/EditorCheck.h"
#include "tests/plugin/Probes.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"
#include "tools/host/Failure.h"
#include "tools/host/Player.h"

#include <gmock/gmock.h>

namespace
{
using namespace test;
using testing::ElementsAre;

constexpr double sampleRate = 48000.0;

struct Layout
{
    int numInputs, numOutputs;
};

// Mono, mono to stereo, and stereo. Stereo to mono is the one that the plug-in has to refuse.
constexpr Layout layouts[] { { 1, 1 }, { 1, 2 }, { 2, 2 } };

/** No presets are installed in a test's sandbox, so the plug-in starts with its defaults. */
struct Module : testing::Test
{
    // Starts the song at the given beat and returns the delay of the first channel's echo. It uses
    // the tempo in the transport, so a test that needs another sets that first.
    double measureEchoMs (double startBeat = 0.0)
    {
        plugin.prepare (sampleRate);
        // Beats to seconds to samples: at 120 beats a minute, beat 10.1 would be 5.05 seconds, or
        // sample 242400.
        plugin.transport.positionSamples = juce::roundToInt (startBeat * 60.0 / plugin.transport.bpm * sampleRate);

        // The longest echo that the tests measure this way comes after 400 ms, so 450 ms are
        // enough.
        auto audio = createClick (2, (int) (0.45 * sampleRate));
        plugin.process (audio);
        return findEchoMs (audio, 0, sampleRate);
    }

    void expectUntouchedAudioInEveryLayout()
    {
        for (const auto [numInputs, numOutputs] : layouts)
        {
            juce::AudioBuffer<float> expected (numOutputs, 1000), audio (numOutputs, 1000);
            audio.clear();

            // With two inputs, the channels get sines of different speeds, so that a swap would
            // show. With one input, min() gives both outputs the same sine, as the plug-in has to
            // copy its only input to both.
            for (int channel = 0; channel < numOutputs; ++channel)
                for (int i = 0; i < expected.getNumSamples(); ++i)
                    expected.setSample (channel, i, std::sin ((float) (i * std::min (channel + 1, numInputs))));

            // Fills only the inputs. With one input and two outputs, the second channel goes in
            // silent, and the plug-in itself must fill it.
            for (int channel = 0; channel < numInputs; ++channel)
                audio.copyFrom (channel, 0, expected, channel, 0, expected.getNumSamples());

            plugin.prepare (sampleRate, numInputs, numOutputs);
            plugin.process (audio);
            EXPECT_EQ (maxDifference (audio, expected), 0.0f) << numInputs << " in, " << numOutputs << " out";
        }
    }

    // Declared before the reference below, which is taken from it: members are initialised in this
    // order.
    host::HostedPlugin plugin { getVst3Folder() };
    juce::AudioPluginInstance& instance = plugin.getInstance();
};

TEST_F (Module, IntroducesItself)
{
    const auto description = instance.getPluginDescription();

    EXPECT_EQ (description.name, "Velmoris Drovanel");
    EXPECT_EQ (description.manufacturerName, "Velmoris");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.category, "Fx|Pitch Shift");

    // JUCE sums up the class identifier, by which saved projects find the plug-in, word by word.
    juce::uint32 hash = 0;

    // Goes through the 16 bytes of the identifier four at a time. The sum wraps around at 32 bits,
    // which is why it is unsigned and the identifier is cast before the comparison.
    for (const auto* word : { "VSTB", "rdlv", "elmo", "ris " })
        hash = hash * 31 + juce::ByteOrder::bigEndianInt (word);

    EXPECT_EQ ((juce::uint32) description.uniqueId, hash);

    plugin.prepare (sampleRate);
    EXPECT_EQ (instance.getLatencySamples(), 0);
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
}

TEST_F (Module, OffersItsParametersAndABypassForTheHost)
{
    const auto& parameters = instance.getParameters();
    ASSERT_EQ (parameters.size(), 32);

    const auto lines = juce::StringArray::fromLines (describeParameters (plugin));
    EXPECT_EQ (lines[0], "Delay Time: 400");
    EXPECT_EQ (lines[11], "Pitch 2: 12");
    // The plug-in's own bypass comes just before the one for the host, which is the last of the 32
    // parameters.
    EXPECT_EQ (lines[30], "Bypass: Off");
    EXPECT_EQ (parameters[0]->getLabel(), "ms");
    EXPECT_EQ (instance.getBypassParameter(), parameters[31]);

    std::vector<juce::String> notAutomatable;

    for (const auto* parameter : parameters)
        if (! parameter->isAutomatable())
            notAutomatable.push_back (parameter->getName (100));

    EXPECT_THAT (notAutomatable, ElementsAre ("Time 0", "Time 1", "Time 2"));
}

TEST_F (Module, EchoesOnEveryOutputOfItsThreeLayoutsAndRefusesAFourth)
{
    set (plugin, { { "Delay Time", "150" } });

    for (const auto [numInputs, numOutputs] : layouts)
    {
        auto audio = createClick (numInputs, (int) (0.2 * sampleRate));
        // Adds the missing outputs as silence and keeps the click, so an echo in the second
        // channel of a mono click must come from the plug-in.
        audio.setSize (numOutputs, audio.getNumSamples(), true, true);
        plugin.prepare (sampleRate, numInputs, numOutputs);
        plugin.process (audio);

        for (int channel = 0; channel < numOutputs; ++channel)
            EXPECT_NEAR (findEchoMs (audio, channel, sampleRate), 150.0, echoToleranceMs)
                << numInputs << " in, " << numOutputs << " out, channel " << channel;
    }

    EXPECT_THROW (plugin.prepare (sampleRate, 2, 1), host::Failure);
}

TEST_F (Module, ItsOwnBypassPassesTheAudioThrough)
{
    set (plugin, { { "Bypass", "On" } });
    expectUntouchedAudioInEveryLayout();
}

TEST_F (Module, TheHostsBypassPassesTheAudioThrough)
{
    // Sets the parameter that the host was offered, not the one named "Bypass", which the test
    // above switches on.
    instance.getBypassParameter()->setValue (1.0f);
    expectUntouchedAudioInEveryLayout();
}

TEST_F (Module, ASyncedDelayFollowsTheTempo)
{
    set (plugin, { { "Delay Sync", "On" }, { "Delay Note", "1/32" } }); // A quarter of a beat

    // A quarter of a beat is 200 ms at 75 beats a minute and 100 ms at 150.
    for (const auto bpm : { 75.0, 150.0 })
    {
        plugin.transport.bpm = bpm;
        EXPECT_NEAR (measureEchoMs(), 0.25 * 60000.0 / bpm, echoToleranceMs);
    }
}

TEST_F (Module, TheSequenceFollowsTheSongPosition)
{
    // In each bar, a beat of the plain delay, a beat an octave down and two beats an octave up.
    set (plugin, { { "Delay Time", "200" }, { "Pitch 1", "-12" }, { "Pitch 2", "12" } });

    // In bars of four beats, beat 10.1 is 2.1 beats into its bar, in the step an octave up, which
    // halves the 200 ms. Beat 4.1 falls in the plain step, and beat 1.1 in the octave down, which
    // doubles them. Starting 0.1 after the beat keeps clear of the step's edge.
    for (const auto& [startBeat, echoMs] : { std::pair { 10.1, 100.0 }, { 4.1, 200.0 }, { 1.1, 400.0 } })
        EXPECT_NEAR (measureEchoMs (startBeat), echoMs, echoToleranceMs) << "from beat " << startBeat;
}

TEST_F (Module, TellsTheHostOfTheStepLengthsThatAutomatingTheLoopBrings)
{
    set (plugin, { { "Loop Length", "4 bars" } });

    // The new lengths need not be there at once, so this asks until they are or the wait gives up.
    // Time 0 gets a quarter of the four bars, and Time 2 half.
    EXPECT_TRUE (waitUntil (
        [this]
        {
            set (plugin, {});
            return findParameter (plugin, "Time 0").getCurrentValueAsText() == "1 bar"
                   && findParameter (plugin, "Time 2").getCurrentValueAsText() == "2 bars";
        }));
}

TEST_F (Module, AnotherInstanceGetsEverySettingBackFromASavedState)
{
    // Step lengths that dividing this loop anew would not give.
    const auto presetFile = Sandbox::getScratchFolder().getChildFile ("uneven.velmoris");
    presetFile.replaceWithText (R"(<velmoris_drovanel>
                                     <PARAM id="paramLoopLength" value="2"/> <PARAM id="paramPitch2Bypass" value="0"/>
                                     <PARAM id="paramTime0" value="3"/> <PARAM id="paramTime1" value="14"/>
                                   </velmoris_drovanel>)");
    plugin.loadPreset (presetFile);

    const juce::StringArray aboutTheLoop { "Loop Length", "Pitch 1 Bypass", "Pitch 2 Bypass" };

    // Moves each of the others to the end of its range away from its default, so that a new
    // instance cannot match by starting with the right value. Changing those about the loop would
    // divide it anew and lose the uneven steps.
    for (auto* parameter : instance.getParameters())
        if (parameter->isAutomatable() && ! aboutTheLoop.contains (parameter->getName (100)))
            parameter->setValue (parameter->getDefaultValue() < 0.5f ? 1.0f : 0.0f);

    set (plugin, {});
    const auto expected = describeParameters (plugin);
    // Checks that the uneven lengths have survived so far, as otherwise the comparison below would
    // prove less.
    ASSERT_THAT (expected, testing::HasSubstr ("Loop Length: 2 bars\nTime 0: 1/16\nTime 1: 1/2.\n"));

    host::HostedPlugin other (getVst3Folder());
    restoreState (other, saveState (plugin));
    EXPECT_EQ (describeParameters (other), expected);
}

TEST_F (Module, SavesItsStateBehindABankHeader)
{
    const auto saved = saveState (plugin);
    const auto hostState = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());

    juce::MemoryBlock block;
    ASSERT_TRUE (block.fromBase64Encoding (hostState->getChildElementAllSubText ("IComponent", {})));

    // A header of 16 bytes, then one of 160, so the state itself begins at byte 176.
    constexpr size_t bank = 16, chunk = bank + 160;
    ASSERT_GT (block.getSize(), chunk);
    const std::string bytes (block.begin(), block.end());

    EXPECT_EQ (bytes.substr (0, 4), "VstW");
    EXPECT_EQ (bytes.substr (bank, 4), "CcnK");
    EXPECT_EQ (bytes.substr (bank + 8, 4), "FBCh");
    EXPECT_EQ (bytes.substr (bank + 16, 4), "Brdl");
    // The last four bytes before the state give its length, big-endian, and it must reach exactly
    // to the end of the block.
    EXPECT_EQ (juce::ByteOrder::bigEndianInt (&bytes[chunk - 4]), bytes.size() - chunk);

    const auto state = juce::AudioProcessor::getXmlFromBinary (&bytes[chunk], (int) (bytes.size() - chunk));
    ASSERT_NE (state, nullptr);
    EXPECT_EQ (state->getTagName(), "velmoris_drovanel");
}

TEST_F (Module, ShowsItsEditorAgainAndAgainWhileItPlays)
{
    // ALSA finds no devices without its configuration, so nothing sounds on a machine that has some.
    setenv ("ALSA_CONFIG_PATH", "/dev/null", 1);

    {
        // Lives until the end of the block, so that the plug-in is playing while the editor opens
        // and closes twice.
        const host::Player player (plugin);
        EXPECT_FALSE (player.isAudible());

        expectEditorToShow (plugin);
        expectEditorToShow (plugin);
    }

    // The song has moved on, so audio was processed although no device was there to sound it.
    EXPECT_GT (plugin.transport.positionSamples, 0);
}
} // namespace

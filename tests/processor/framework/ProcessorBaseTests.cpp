/*
 * Checks the processor's bus layouts, its saved state and its undo history. Most tests save a
 * state or build one from text, restore it into the same or a fresh processor, and compare
 * parameters, paths and extras. States may come from other machines or be damaged, so many cases
 * hold bad numbers, foreign paths or cut data. A parameter is usually set to another value first,
 * so that the expected one must come from the restore.
 */
#include "tests/processor/Helpers.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace
{
using namespace test;
using Channels = juce::AudioChannelSet;

constexpr auto level = TestProcessor::levelId;

struct ProcessorBase : testing::Test
{
    void restoreChildren (const juce::String& children)
    {
        restore (processor, toStateBlock ("<test_state>" + children + "</test_state>"));
    }

    TestProcessor processor;
};

TEST_F (ProcessorBase, AcceptsMonoStereoAndMonoToStereoOnly)
{
    const auto mono = Channels::mono(), stereo = Channels::stereo(), five = Channels::create5point0();
    const auto none = Channels::disabled();

    const std::tuple<Channels, Channels, bool> cases[] { { mono, mono, true },    { stereo, stereo, true },
                                                         { mono, stereo, true },  { stereo, mono, false },
                                                         { none, stereo, false }, { mono, none, false },
                                                         { five, five, false },   { mono, five, false } };

    for (const auto& [input, output, isAccepted] : cases)
        EXPECT_EQ (processor.checkBusesLayoutSupported ({ { input }, { output } }), isAccepted)
            << input.size() << " to " << output.size();
}

TEST_F (ProcessorBase, AStateCarriesTheSessionToAnotherInstance)
{
    const auto preset = writeText (scratchFile ("A.xlvpreset"), "<test_state author='me'><other/></test_state>");
    processor.presetModel->loadPreset (preset, false);
    processor.guiLastView = 3;
    processor.setInputMode (2);

    // The order matters, as the edit stays for the second round. The preset holds no level, so the
    // first round expects the default 50; the 1 set in the other instance shows that the state
    // brings it.
    for (const auto isEdited : { false, true })
    {
        if (isEdited)
            setValue (processor, level, 77);

        TestProcessor other;
        setValue (other, level, 1);
        restore (other, save (processor));

        EXPECT_EQ (getValue (other, level), isEdited ? 77 : 50);
        EXPECT_EQ (other.presetModel->modified, isEdited);
        EXPECT_EQ (other.presetModel->currentPresetFile, preset);
        EXPECT_EQ (other.guiLastView, 3);
        EXPECT_EQ (other.inputMode, 2);
        EXPECT_EQ (save (other), save (processor));
    }

    EXPECT_FALSE (TestProcessor::getOrCreateAdditionalData (processor.parameters.state).hasProperty ("input_mode"));
    // With live sets not enabled, saving a state must not create their folder.
    EXPECT_FALSE (processor.liveModel->getLiveFolder().getParentDirectory().exists());
}

TEST_F (ProcessorBase, WritesTheExtrasThatOlderSessionsHold)
{
    const juce::String folder = juce::String (std::getenv ("XDG_CONFIG_HOME")) + "/Velmoris/Velmoris Drovanel/";
    const auto expected = juce::ValueTree::fromXml (
        "<PARAM id='additional_data' paramScene='-1' paramSceneGroup='0' gui_last_view='-1' input_mode='1' "
        "preset_changed='not_changed' last_live_set_file='"
        + folder + "Live/Default.xlvliveset' last_midi_mappings_file='" + folder + "MIDI/Default.xlvmidi'/>");

    // The extras are the fourth child. Comparing text makes the order of the attributes count as
    // well as their values.
    EXPECT_EQ (toTree (save (processor)).getChild (3).toXmlString(), expected.toXmlString());
}

TEST_F (ProcessorBase, IgnoresBlocksThatAreNotItsState)
{
    const auto good = save (processor);
    // The block starts with a marker, followed by a signed length with its lowest byte first, so
    // byte 7 is the length's top byte: 0x80 makes it negative and the block is refused, while 0x7f
    // makes it far larger than the data.
    const auto withByte = [&] (int index, juce::uint8 value)
    {
        auto block = good;
        block[index] = static_cast<char> (value);
        return block;
    };

    setValue (processor, level, 77);

    for (const auto& block :
         { juce::MemoryBlock(), juce::MemoryBlock (good.getData(), 8), juce::MemoryBlock (good.getData(), 100),
           withByte (0, 'X'), withByte (7, 0x80), toStateBlock ("<other><PARAM id='level' value='1'/></other>") })
    {
        restore (processor, block);
        EXPECT_EQ (getValue (processor, level), 77);
    }

    restore (processor, withByte (7, 0x7f));
    EXPECT_EQ (getValue (processor, level), 50) << "a length beyond the data reads to the data's end";
}

TEST_F (ProcessorBase, AStoredValueBecomesALegalOneOrTheDefault)
{
    // Text that is not wholly a finite number gives the default 50; 1e999 overflows to infinity
    // and counts as such, while 1e300 is finite and is limited to 100. The last two rows close the
    // first element and add a second: the later one wins, whatever its tag.
    const std::pair<const char*, float> cases[] { { "value='nan'", 50 },
                                                  { "value='-inf'", 50 },
                                                  { "value='1e999'", 50 },
                                                  { "value='loud'", 50 },
                                                  { "value='12abc'", 50 },
                                                  { "value=''", 50 },
                                                  { "", 50 },
                                                  { "value='1e300'", 100 },
                                                  { "value='-3'", 0 },
                                                  { "value=' +12.4 '", 12 },
                                                  { "value='1'/><PARAM id='level' value='2'", 2 },
                                                  { "value='1'/><OTHER id='level' value='3'", 3 } };

    for (const auto& [attributes, expected] : cases)
    {
        SCOPED_TRACE (attributes);
        setValue (processor, level, 77);
        restoreChildren ("<PARAM id='level' " + juce::String (attributes) + "/>");
        EXPECT_EQ (getValue (processor, level), expected);
        EXPECT_EQ (static_cast<float> (processor.parameters.getParameterAsValue (level).getValue()), expected);

        // Writes through the tree and not the parameter, to show that both are still connected
        // after the restore, even when the state held the level twice.
        processor.parameters.getParameterAsValue (level) = 33;
        restore (processor, save (processor));
        EXPECT_EQ (getValue (processor, level), 33);
    }
}

TEST_F (ProcessorBase, PathsThatMeanNothingHereAreNotFollowed)
{
    const auto current = processor.presetModel->currentPresetFile;

    // No entry is an absolute path on this platform. The current file has to stay, yet the text is
    // kept as it came.
    for (const juce::String path : { "", "C:\\Presets\\A.xlvpreset", "\\\\server\\A.xlvpreset", "A.xlvpreset", "~/A" })
    {
        restoreChildren ("<PARAM id='additional_data' preset_path='" + path + "' last_live_set_file='" + path
                         + "' last_midi_mappings_file='" + path + "'/>");
        EXPECT_EQ (processor.presetModel->currentPresetFile, current) << path;
        EXPECT_EQ (processor.currentPresetPath, path);
    }

    EXPECT_EQ (processor.guiLastView, 0) << "a missing number reads as 0";
}

TEST_F (ProcessorBase, LongAutomationDoesNotPileUpInOneUndoStep)
{
    // Both values flip in every pass, so each copyState() records two changes, 800 in all. Taking
    // turns between two parameters matters: juce merges successive changes of one property into a
    // single action. The message loop must then start a new undo step.
    for (int i = 1; i <= 400; ++i)
    {
        setValue (processor, level, static_cast<float> (i % 2));
        setValue (processor, TestProcessor::modeId, static_cast<float> (i % 2));
        processor.parameters.copyState();
    }

    ASSERT_EQ (processor.undoManager.getNumActionsInCurrentTransaction(), 800);
    EXPECT_TRUE (waitUntil ([&] { return processor.undoManager.getNumActionsInCurrentTransaction() == 0; }));
}
} // namespace

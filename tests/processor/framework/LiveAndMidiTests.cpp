/*
 * Runs a processor's live set and MIDI mappings through scenes, files, saved states and MIDI
 * messages. The live model turns a group and scene number into a preset load; the mapping model
 * keeps an ordered list that turns messages into parameter values, group steps and preset loads.
 * Messages enter through send(), which stands in for the audio thread, and mapped parameters have
 * changed when it returns. Preset loads and learned mappings follow later on the message loop, so
 * the tests have to run that loop before checking them.
 */
#include "processor/framework/XmlFile.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/processor/Helpers.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace
{
using namespace test;
using Mapping = juce::XLVMidiMapping;
using Message = juce::MidiMessage;
using testing::ElementsAre;

constexpr auto level = TestProcessor::levelId;
// For tests that expect nothing to happen: with no condition to wait for, the loop runs this long
// so that a late action would still show.
constexpr int longerThanTheQueueTakesMs = 60;

juce::File writePreset (int value)
{
    return writeText (scratchFile (juce::String (value) + ".xlvpreset"),
                      "<test_state><PARAM id='level' value='" + juce::String (value) + "'/></test_state>");
}

// The three helpers use channels 3, 16 and 1 while no mapping here names a channel, so mappings
// must act on whichever channel a message has. juce takes velocity 0 as a note-off.
Message note (int number, int velocity)
{
    return Message::noteOn (3, number, static_cast<juce::uint8> (velocity));
}

Message controller (int number, int value)
{
    return Message::controllerEvent (16, number, value);
}

Message program (int number)
{
    return Message::programChange (1, number);
}

/** Fails the test if the dispatch allocates. */
void send (XLVAudioProcessorBase& processor, std::initializer_list<Message> messages)
{
    // Filled before the counter starts, because adding events allocates. Events at the same
    // position keep the order in which they were added, and the tests rely on that order.
    juce::MidiBuffer midi;

    for (const auto& message : messages)
        midi.addEvent (message, 0);

    onAudioThread (
        [&]
        {
            const AllocationCounter allocations;
            processor.handleMidiMappings (midi);
            EXPECT_EQ (allocations.getCount(), 0);
        });
}

// The processor owns both models, so it is declared before the references to them. The alias below
// gives the mapping tests their own suite name with this same fixture.
struct LiveSet : testing::Test
{
    TestProcessor processor;
    juce::LiveModel& live = *processor.liveModel;
    juce::MidiMappingModel& midi = *processor.midiMappingModel;
};

using MidiMappings = LiveSet;

TEST_F (LiveSet, ActivatesOnlyANewSceneThatHasAPreset)
{
    live.groups[9].scenes[5].preset = writePreset (10);
    live.groups[0].scenes[1].preset = scratchFile ("missing.xlvpreset");

    // Groups run from 0 to 9 and scenes from 0 to 5. The first pair has no preset, the second
    // names a missing file and the rest are out of range; the active scene must stay at -1 for
    // them all.
    for (const auto& [group, scene] : { std::pair { 0, 0 },
                                        { 0, 1 },
                                        { -1, 5 },
                                        { -2, 5 },
                                        { 10, 5 },
                                        { 9, -1 },
                                        { 9, -7 },
                                        { 9, 6 },
                                        { INT_MIN, INT_MAX } })
    {
        live.activateScene (group, scene, true);
        EXPECT_EQ (live.activeScene, -1) << group << ", " << scene;
    }

    live.activateScene (9, 5, true);
    EXPECT_EQ (getValue (processor, level), 10);
    EXPECT_THAT ((std::array<int, 4> { live.activeGroup, live.activeScene, live.selectedGroup, live.selectedScene }),
                 ElementsAre (9, 5, 9, 5));

    // Scene 9, 5 is still the active one, so activating it again must do nothing. A second load
    // would bring the level back from 20 to 10.
    processor.presetModel->loadPreset (writePreset (20), false);
    live.activateScene (9, 5, true);
    EXPECT_EQ (getValue (processor, level), 20);
}

TEST_F (LiveSet, MergesAFileAndSkipsWhatIsOutOfRange)
{
    live.groups[0].description = "Kept";
    live.groups[3].scenes[0].preset = juce::File ("/kept");

    // Loading merges: the description and the scene set above are not in this file and survive it.
    // Ids 6, -2 and 10 are out of range and dropped, and the Windows path is not absolute here, so
    // scene 4 stays empty.
    const auto file = writeText (scratchFile ("set.xlvliveset"), R"(<live><groups>
        <group id="3" description="Encore">
          <scene id="2" preset="/a"/><scene id="6" preset="/b"/><scene id="-2" preset="/b"/>
          <scene id="4" preset="C:\b"/>
        </group>
        <group id="10"/><group id="-2"/></groups></live>)");
    live.loadFromFile (file);
    live.loadFromFile (writeText (scratchFile ("wrong.xml"), "<live><groups><group id='0'/></groups></live>"));
    EXPECT_EQ (live.getCurrentFile(), file);

    const auto broken = writeText (scratchFile ("broken.xlvliveset"), "<live");
    // The right extension is enough to make this the current file although it cannot be parsed;
    // what was merged before stays in the model.
    live.loadFromFile (broken);
    EXPECT_EQ (live.getCurrentFile(), broken);

    const auto copy = scratchFile ("copy.xlvliveset");
    ASSERT_TRUE (live.writeToFile (copy));
    const auto written = XLV::XmlFile::readTree (copy);
    const auto groups = written.getChildWithName ("groups");
    EXPECT_TRUE (written.hasType ("live") && written["product"].toString() == "Velmoris Drovanel");
    ASSERT_EQ (groups.getNumChildren(), 10);
    EXPECT_EQ (groups.getChild (0)["description"].toString(), "Kept");
    EXPECT_EQ (groups.getChild (9)["description"].toString(), "Untitled group");
    EXPECT_TRUE (groups.getChild (3).isEquivalentTo (juce::ValueTree::fromXml (R"(<group id="3" description="Encore">
        <scene id="0" preset="/kept"/><scene id="1" preset=""/><scene id="2" preset="/a"/>
        <scene id="3" preset=""/><scene id="4" preset=""/><scene id="5" preset=""/></group>)")));
}

TEST_F (LiveSet, ComesBackWithTheStateWithoutLoadingItsSceneOrDoublingTheMappings)
{
    processor.liveSetsEnabled = true;
    processor.midiMappingsEnabled = true;

    const Mapping mapping { Mapping::parameterType, Mapping::controlChangeSignal, level, -1, 7 };
    midi.addMapping (mapping);
    live.groups[2].scenes[4].preset = writePreset (10);
    live.activateScene (2, 4, true);
    // Sets the level apart from the scene's preset: after the restore, 77 is the state's own
    // value, while 10 would mean that the scene had been loaded again.
    setValue (processor, level, 77);
    const auto state = save (processor);

    TestProcessor other;
    restore (other, state);
    // The second restore meets a list that already holds the mapping, and must still leave a
    // single entry.
    restore (other, state);

    EXPECT_EQ (getValue (other, level), 77);
    EXPECT_EQ (other.liveModel->activeGroup, 2);
    EXPECT_EQ (other.liveModel->activeScene, 4);
    EXPECT_THAT (other.midiMappingModel->getMappings(), ElementsAre (mapping));
    EXPECT_TRUE (XLV::XmlFile::readTree (midi.getDefaultFile()).isEquivalentTo (juce::ValueTree::fromXml (R"(
        <midi product="Velmoris Drovanel"><mappings>
          <mapping type="1" signal="1" data1="level" number="7" custom_value="-1"/>
        </mappings></midi>)")));
}

TEST_F (LiveSet, AFileThatDidNotLoadIsNeverWrittenOver)
{
    processor.liveSetsEnabled = true;
    processor.midiMappingsEnabled = true;

    const auto damaged = writeText (scratchFile ("damaged.xlvliveset"), "<live><groups>");
    const auto oversized = writeText (scratchFile ("oversized.xlvmidi"), "<midi><mappings/></midi>");
    // Fills the file up with zero bytes to 9 << 20, that is 9,437,184 bytes. Its extension and its
    // opening text are those of a proper mappings file.
    ASSERT_EQ (truncate (oversized.getFullPathName().toRawUTF8(), 9 << 20), 0);
    const auto readBytes = [] (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    };
    const auto oversizedBytes = readBytes (oversized);

    restore (processor,
             toStateBlock ("<test_state><PARAM id='additional_data' last_live_set_file='" + damaged.getFullPathName()
                           + "' last_midi_mappings_file='" + oversized.getFullPathName() + "'/></test_state>"));
    // Both files become current without having loaded. Saving the state writes to the current
    // files, so without a guard it would replace their content with the model's.
    EXPECT_EQ (live.getCurrentFile(), damaged);
    EXPECT_EQ (midi.getCurrentFile(), oversized);

    const auto state = save (processor);
    EXPECT_EQ (damaged.loadFileAsString(), "<live><groups>");
    EXPECT_EQ (readBytes (oversized), oversizedBytes);
    EXPECT_TRUE (toTree (state).toXmlString().contains (damaged.getFullPathName()));

    // Once the user has saved to it, it is theirs to have written.
    ASSERT_TRUE (live.writeToFile (damaged));
    live.loadFromFile (damaged);
    live.groups[1].description = "Saved";
    save (processor);
    EXPECT_TRUE (damaged.loadFileAsString().contains ("Saved"));
}

TEST_F (MidiMappings, TheLatestMappingActsAndARepeatedOneMovesToTheEnd)
{
    struct Listener : juce::MidiMappingModel::Listener
    {
        MOCK_METHOD (void, mappingsChanged, (), (override));
    } listener;

    EXPECT_CALL (listener, mappingsChanged).Times (3);
    midi.listeners.add (&listener);

    const Mapping toLevel { Mapping::parameterType, Mapping::controlChangeSignal, level, -1, 7 };
    const Mapping toSwitch { Mapping::parameterType, Mapping::controlChangeSignal, TestProcessor::switchId, 1, 7 };
    midi.addMapping (toLevel);
    midi.addMapping (toSwitch);

    // Both mappings answer to controller 7, but the later one acts alone. Its fixed value 1 turns
    // the switch on although the message says 0; had the earlier one acted too, the level would
    // have dropped from 50 to 0.
    send (processor, { controller (7, 0) });
    EXPECT_EQ (getValue (processor, TestProcessor::switchId), 1) << "a fixed value stands in for the message's";
    EXPECT_EQ (getValue (processor, level), 50);

    midi.addMapping (toLevel);
    EXPECT_THAT (midi.getMappings(), ElementsAre (toSwitch, toLevel));

    // The scale ends at 126: 63 / 126 gives 50, 126 / 126 gives 100, and 127 gives no more than
    // that. Dividing by 127 would turn 126 into 99.
    for (const auto& [value, expected] : { std::pair { 126, 100 }, { 0, 0 }, { 127, 100 }, { 63, 50 } })
    {
        send (processor, { controller (7, value) });
        EXPECT_EQ (getValue (processor, level), expected);
    }

    // Calls still waiting in the queue must arrive while the listener exists, as this local is
    // destroyed before the fixture's model.
    deliverMessages();
}

TEST_F (MidiMappings, AFileIsAddedAsIfMappingByMapping)
{
    const auto make = [] (int number, int customValue) -> Mapping {
        return { Mapping::parameterType, Mapping::controlChangeSignal, level, customValue, number };
    };

    const auto a = make (1, -1), b = make (2, -1), c = make (3, -1), d = make (3, 0);
    midi.addMapping (a);
    midi.addMapping (b);

    const auto file = scratchFile ("mappings.xlvmidi");
    ASSERT_TRUE (XLV::XmlFile::writeTree (juce::ValueTree::fromXml (R"(<midi><mappings>
        <mapping type="1" signal="1" data1="level" number="3" custom_value="-1"/>
        <mapping type="1" signal="1" data1="level" number="1" custom_value="-1"/>
        <mapping type="1" signal="1" data1="level" number="3" custom_value="-1"/>
        <mapping type="1" signal="1" data1="level" number="3" custom_value="0"/>
      </mappings></midi>)"),
                                          file));

    // Added one at a time to a, b, the file's c, a, c, d give a, b, c, then b, c, a, then b, a, c,
    // and at last b, a, c, d. Mapping d stays beside c because its fixed value differs.
    midi.loadFromFile (file);
    EXPECT_THAT (midi.getMappings(), ElementsAre (b, a, c, d));

    send (processor, { controller (3, 126) });
    EXPECT_EQ (getValue (processor, level), 0) << "the mapping read last acts";
    deliverMessages();
}

TEST_F (MidiMappings, IgnoresWhatHasNoAction)
{
    const auto preset = writePreset (10).getFullPathName();

    // In order: a note that comes just as a note-off, a program change with no value to give, an
    // unknown parameter, presets on signals other than notes, a path that is not absolute, scene
    // -5, a signal that no message matches, and a note above 127.
    for (const Mapping& mapping : { Mapping { Mapping::parameterType, Mapping::noteSignal, level, -1, 60 },
                                    { Mapping::parameterType, Mapping::programChangeSignal, level, -1, 1 },
                                    { Mapping::parameterType, Mapping::controlChangeSignal, "unknown", -1, 2 },
                                    { Mapping::presetType, Mapping::controlChangeSignal, preset, -1, 1 },
                                    { Mapping::presetType, Mapping::programChangeSignal, preset, -1, 2 },
                                    { Mapping::presetType, Mapping::noteSignal, "relative", -1, 1 },
                                    { Mapping::liveType, Mapping::noteSignal, "liveScene", -5, 2 },
                                    { Mapping::parameterType, 4, level, -1, 1 },
                                    { Mapping::parameterType, Mapping::noteSignal, level, -1, 128 } })
        midi.addMapping (mapping);

    // juce::MidiMessage keeps a message this long in heap memory, so a dispatch that built one
    // from it would be caught by the allocation count in send().
    const std::array<juce::uint8, 100> dump {};
    send (processor, { note (60, 0), Message::noteOff (1, 60, 1.0f), controller (60, 1), program (1), program (2),
                       controller (1, 1), controller (2, 1), note (1, 1), note (2, 1),
                       Message::createSysExMessage (dump.data(), dump.size()) });
    runMessageLoopFor (longerThanTheQueueTakesMs);

    EXPECT_EQ (getValue (processor, level), 50);
}

TEST_F (MidiMappings, NavigatesTheLiveSetAndLoadsPresetsOnTheMessageThread)
{
    midi.addMapping ({ Mapping::liveType, Mapping::controlChangeSignal, "livePrevGroup", -1, 1 });
    midi.addMapping ({ Mapping::liveType, Mapping::noteSignal, "liveNextGroup", -1, 2 });
    midi.addMapping ({ Mapping::liveType, Mapping::programChangeSignal, "liveScene", 4, 3 });
    midi.addMapping ({ Mapping::presetType, Mapping::noteSignal, writePreset (20).getFullPathName(), -1, 4 });
    live.groups[1].scenes[4].preset = writePreset (10);

    // Scene 4 has a preset in group 1 alone, so both group steps must end there. From group 0 the
    // step back has to stay put; a wrap to 9 would leave group 1 out of reach of one step forward.
    send (processor, { controller (1, 0), note (2, 1), program (3) });
    EXPECT_EQ (getValue (processor, level), 50);
    ASSERT_TRUE (waitUntil ([&] { return getValue (processor, level) == 10; }));

    // The active scene belongs to group 1, so group 2 shows no selected scene and the step back
    // shows 4 again. A controller value of 0 is enough for a step.
    send (processor, { note (2, 1) });
    EXPECT_EQ (live.selectedScene, -1);
    send (processor, { controller (1, 0) });
    EXPECT_EQ (live.selectedScene, 4);

    live.selectedGroup = 9;
    send (processor, { note (2, 1), note (4, 1) });
    EXPECT_EQ (live.selectedGroup, 9);
    EXPECT_TRUE (waitUntil ([&] { return getValue (processor, level) == 20; }));
}

TEST_F (MidiMappings, LearnsTheFirstMessageThatFits)
{
    const auto learn = [&] (int type, const char* target, std::initializer_list<Message> messages)
    {
        processor.startMidiLearn ({ type, Mapping::noSignal, target });
        send (processor, messages);
        EXPECT_TRUE (waitUntil ([&] { return ! processor.midiLearnActive; }));
    };

    // The program change has no value for a parameter and note 59 is a note-off, so both are
    // passed over. Note 60 is learned with its velocity 99, controller 7 comes too late, and the
    // level does not move.
    learn (Mapping::parameterType, level, { program (5), note (59, 0), note (60, 99), controller (7, 1) });
    EXPECT_EQ (processor.pendingMidiLearn,
               (Mapping { Mapping::parameterType, Mapping::noteSignal, level, -1, 60, 99 }));
    EXPECT_EQ (getValue (processor, level), 50);

    learn (Mapping::liveType, "liveNextGroup", { program (5) });
    learn (Mapping::parameterType, level, { controller (7, 1) });

    processor.startMidiLearn ({ Mapping::parameterType, Mapping::noSignal, level });
    send (processor, { controller (8, 1) });
    // Learning is called off before the message loop has run, so controller 8 must be missing from
    // the list below although it would have fitted.
    processor.midiLearnActive = false;
    runMessageLoopFor (longerThanTheQueueTakesMs);

    EXPECT_THAT (midi.getMappings(),
                 ElementsAre (Mapping { Mapping::parameterType, Mapping::noteSignal, level, -1, 60 },
                              Mapping { Mapping::liveType, Mapping::programChangeSignal, "liveNextGroup", -1, 5 },
                              Mapping { Mapping::parameterType, Mapping::controlChangeSignal, level, -1, 7 }));

    send (processor, { note (60, 126) });
    EXPECT_EQ (getValue (processor, level), 100);
}

// Finding a use of the dead processor is the address sanitizer's part.
TEST (MidiActions, AreDroppedWithTheProcessor)
{
    auto processor = std::make_unique<TestProcessor>();
    processor->midiMappingModel->addMapping (
        { Mapping::presetType, Mapping::noteSignal, writePreset (20).getFullPathName(), -1, 4 });

    // The body runs 300 times with no message loop in between, so the loads pile up. send() also
    // checks that this leads to no allocation.
    for (int moreThanTheQueueHolds = 300; --moreThanTheQueueHolds >= 0;)
        send (*processor, { note (4, 1) });

    processor.reset();
    runMessageLoopFor (longerThanTheQueueTakesMs);
}
} // namespace

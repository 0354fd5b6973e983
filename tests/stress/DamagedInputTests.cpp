/*
 * Feeds the plug-in thousands of damaged copies of everything it reads: states, presets, live
 * sets, MIDI mappings and settings. Each test writes one good original and passes a callback to
 * forEachMutation, which damages the original, lets the callback load it, checks the parameter
 * ranges and plays a little. The callback also counts in applied how often the copy was accepted,
 * by setting a marker beforehand and looking whether it was replaced. At the end a good preset
 * must still sound.
 */
#include "tests/stress/Instance.h"
#include "tests/stress/Mutator.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
constexpr int mutationsPerKind = 2000;

struct DamagedInput : testing::Test
{
    /** Hands `apply` one damaged copy after another, and checks after each that the plug-in is sound. */
    void forEachMutation (const std::string& original, const std::function<void (const std::string&)>& apply)
    {
        // The fixed seed keeps the sequence of damage the same from run to run.
        test::Mutator mutator (1);

        // Ends at the first failure, so that the trace shows the copy that caused it and is not
        // buried under later ones.
        for (int i = 0; i < mutationsPerKind && ! HasFailure(); ++i)
        {
            const auto damaged = mutator.damage (original);
            SCOPED_TRACE (testing::PrintToString (damaged));

            apply (damaged);
            expectParametersInRange();

            instance.playBlock (64);
        }

        // Lets work queued by the last copy finish first, so that it cannot interfere with the
        // good preset loaded next.
        test::deliverMessages();
        processor.presetModel->loadPreset (presets.getFirst(), true);
        instance.playBlock (8192);
        EXPECT_GT (instance.playBlock (512), 0.1f) << "The plug-in has fallen silent";
    }

    /** The same for a file, which is left holding each damaged copy in turn. */
    void forEachMutation (const juce::File& file, const std::function<void()>& apply)
    {
        ASSERT_TRUE (file.existsAsFile());

        // Reads the original once, before the first copy replaces it, so each copy is damaged
        // afresh and never damaged twice.
        forEachMutation (file.loadFileAsString().toStdString(),
                         [&] (const std::string& damaged)
                         {
                             // The stream is a temporary and closes at the end of this statement,
                             // so the bytes are in the file before apply reads it. Binary mode
                             // keeps them as they are.
                             std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << damaged;
                             apply();
                         });
    }

    void expectParametersInRange()
    {
        for (const auto* parameter : processor.getParameters())
        {
            const auto& id = static_cast<const juce::RangedAudioParameter*> (parameter)->paramID;
            const auto range = processor.parameters.getParameterRange (id);
            const float value = *processor.parameters.getRawParameterValue (id);

            // Written as a negation so that NaN, for which both comparisons are false, is reported
            // as well.
            if (! (value >= range.start && value <= range.end))
                ADD_FAILURE() << id << " is " << value;
        }
    }

    /** Both outcomes must be common, or the mutations would test little. */
    static void expectSomeButNotAll (int applied)
    {
        // Of 2000 copies, more than 200 must be accepted and fewer than 1800.
        EXPECT_GT (applied, mutationsPerKind / 10);
        EXPECT_LT (applied, mutationsPerKind * 9 / 10);
    }

    float getDelayTime() const { return processor.getParameters()[0]->getValue(); }
    // Sets the marker for the state and preset tests: a delay time above 0 after loading can only
    // have come from the copy. The original must therefore hold a value other than 0.
    void zeroDelayTime() { processor.getParameters()[0]->setValueNotifyingHost (0.0f); }

    // Stands before instance because members are initialised in this order, and the presets have
    // to be installed when the processor starts.
    const juce::Array<juce::File> presets = test::installPresets();
    const juce::File scratch = test::Sandbox::getScratchFolder();
    test::Instance instance { 48000.0 };
    VelmorisDrovanelAudioProcessor& processor = *instance.processor;
    int applied = 0;
};

TEST_F (DamagedInput, StateBlocks)
{
    const auto state = instance.saveState();

    // Bytes 4 to 7 of a state hold its length. A copy of 1001 bytes gets the true length written
    // there, one of 1000 bytes keeps what the damage left, and one of 8 bytes or fewer is left
    // alone, since the field may not fit.
    forEachMutation (std::string (state.begin(), state.end()),
                     [this] (std::string damaged)
                     {
                         // Keep the length field true for the most part, so that a longer value is not a cut as well.
                         if (const auto length = (juce::uint32) damaged.size(); length > 8 && length % 4 != 0)
                             std::memcpy (damaged.data() + 4, &length, sizeof (length));

                         zeroDelayTime();
                         instance.restoreState ({ damaged.data(), damaged.size() });
                         applied += getDelayTime() > 0.0f;
                     });

    expectSomeButNotAll (applied);
}

TEST_F (DamagedInput, PresetFiles)
{
    const auto file = scratch.getChildFile ("Damaged.velmoris");
    processor.presetModel->savePresetAs (file);

    forEachMutation (file,
                     [&]
                     {
                         zeroDelayTime();
                         processor.presetModel->loadPreset (file, true);
                         applied += getDelayTime() > 0.0f;

                         // Whatever came in with the preset must not spoil the session that is saved next.
                         const auto delayTime = getDelayTime();
                         const auto state = instance.saveState();
                         // Moves the value away, so that only a restore that really works can
                         // bring the old one back.
                         processor.getParameters()[0]->setValueNotifyingHost (0.77f);
                         instance.restoreState (state);
                         EXPECT_FLOAT_EQ (getDelayTime(), delayTime);
                     });

    expectSomeButNotAll (applied);
}

TEST_F (DamagedInput, LiveSetFiles)
{
    auto& model = *processor.liveModel;
    const auto file = scratch.getChildFile ("Damaged.xlvliveset");

    // Gives every scene a preset, going round the list when there are more scenes than presets, so
    // that damage can hit any of these entries.
    for (auto& group : model.groups)
        for (auto& scene : group.scenes)
            scene.preset = presets[(group.id + scene.id) % presets.size()];

    model.writeToFile (file);
    juce::Random random (1);

    forEachMutation (file,
                     [&]
                     {
                         model.groups[0].description = "Before";
                         model.loadFromFile (file);
                         applied += model.groups[0].description != "Before";

                         // Follows the references that have just been read, which loading alone
                         // might not do.
                         model.activateScene (random.nextInt (model.numGroups), random.nextInt (model.numScenes), true);
                     });

    expectSomeButNotAll (applied);
}

TEST_F (DamagedInput, MidiMappingFiles)
{
    using Mapping = juce::XLVMidiMapping;
    auto& model = *processor.midiMappingModel;
    const auto file = scratch.getChildFile ("Damaged.xlvmidi");

    // Covers parameter, live set and preset targets, and all three kinds of signal that are played
    // back below.
    model.addMapping ({ Mapping::parameterType, Mapping::controlChangeSignal, "paramMix", Mapping::unset, 0 });
    model.addMapping ({ Mapping::parameterType, Mapping::noteSignal, "paramLoopLength", 1, 0 });
    model.addMapping ({ Mapping::liveType, Mapping::programChangeSignal, "liveScene", 2, 0 });
    model.addMapping ({ Mapping::presetType, Mapping::noteSignal, presets.getLast().getFullPathName(), 0, 6 });
    model.writeToFile (file);

    juce::MidiBuffer midi;

    // Sends each number as a controller, a program change and a note, twelve messages at sample 0.
    for (const auto number : { 0, 6, 10, 21 })
        for (const auto& message :
             { juce::MidiMessage::controllerEvent (1, number, 127), juce::MidiMessage::programChange (1, number),
               juce::MidiMessage::noteOn (1, number, 1.0f) })
            midi.addEvent (message, 0);

    forEachMutation (file,
                     [&]
                     {
                         // A rejected file leaves this entry last in the list. If the last one
                         // differs afterwards, the file has replaced the list.
                         const Mapping marker { .data1 = "Before" };
                         model.addMapping (marker);
                         model.loadFromFile (file);
                         applied += model.getMappings().back() != marker;

                         processor.handleMidiMappings (midi);
                         // Gives work left for the message thread its turn before the next copy
                         // changes the mappings.
                         test::runMessageLoopFor (0);
                     });

    expectSomeButNotAll (applied);
}

TEST_F (DamagedInput, SettingsFiles)
{
    // Opens the editor once to learn where its settings are kept, and stores a size other than the
    // default, so that a copy that is not understood can be told from one that is.
    instance.createEditor();
    const auto file = instance.editor->pluginSettings.settingsFile;
    instance.editor->applyGuiSizeOption (1);
    instance.closeEditor();

    // Opening an editor is slow, so it is done once for each way in which a file can read.
    std::set<int> sizesSeen;

    forEachMutation (file,
                     [&]
                     {
                         const auto size = XLVPluginSettings (file).getGuiSize();
                         applied += size != XLVPluginSettings::defaultGuiSize;

                         // Inserting a size that is already in the set reports false, and the slow
                         // part is skipped.
                         if (! sizesSeen.insert (size).second)
                             return;

                         instance.createEditor();
                         // The first two widths are 80 and 90 percent of the full 1248 pixels:
                         // 998.4 and 1123.2, without the fraction.
                         EXPECT_EQ (instance.editor->getWidth(), size == 1 ? 998 : size == 2 ? 1123 : 1248);
                         instance.editor->applyGuiSizeOption (3);
                         instance.closeEditor();
                         // However damaged the file was, a new choice must be stored in it and
                         // read back.
                         EXPECT_EQ (XLVPluginSettings (file).getGuiSize(), 3);
                     });

    expectSomeButNotAll (applied);
}
} // namespace

/*
 * Gives the processor input that could keep a reader busy for ever or for minutes, and checks that
 * it is dealt with within a time limit. The input is a file without an end, a huge file, or a
 * state with an enormous number of parts. Most tests restore it through expectQuickRestore and
 * finish with expectSoundsLikeTheReference, which plays the processor against a second one. That
 * comparison holds only if both were brought to the same state first, which is why several tests
 * restore the plain session into the reference.
 */
#include "processor/framework/FileNames.h"
#include "processor/framework/Identifiers.h"
#include "tests/stress/Instance.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StateBlock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
namespace Keys = XLV::StateKeys;
using test::toStateBlock;

// The address sanitizer makes everything several times slower. A hang or a minute's work still stands out.
#ifdef __SANITIZE_ADDRESS__
constexpr double patienceSeconds = 10.0;
#else
constexpr double patienceSeconds = 2.0;
#endif

// The time is known only once the function returns. A read that never ends therefore shows as a
// test that hangs, not as a failed expectation.
template <typename Function>
double getSecondsTaken (Function&& function)
{
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    function();
    return (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0;
}

/** A file that has no end, or whose reader would wait for a writer that never comes. */
enum class Endless
{
    pipe,
    deviceLink
};

// Nothing may exist at the path of a pipe, since mkfifo refuses a name that is taken; callers pick
// an unused name or delete the file first. Opening a pipe to read waits for a writer, while the
// device can be read without end.
juce::File createEndless (Endless kind, const juce::File& file)
{
    if (kind == Endless::pipe)
        EXPECT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);
    else
        EXPECT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, true));

    return file;
}

juce::String describe (Endless kind)
{
    return kind == Endless::pipe ? "a pipe" : "a link to an endless device";
}

// Numbers the names because an XML element may not repeat an attribute; for i = 12 it adds
// extra12="0.2". The leading space lets the text follow directly on an element's name or another
// attribute.
juce::String createAttributes (int count)
{
    std::string attributes;

    for (int i = 0; i < count; ++i)
        attributes += " extra" + std::to_string (i) + "=\"0." + std::to_string (i % 10) + "\"";

    return attributes;
}

/** Each test gives `instance` something hostile to read, and `reference` the same session without it. Both must
    then sound alike, block for block.
*/
struct HostileFiles : testing::Test
{
    HostileFiles()
    {
        scratch.createDirectory();

        // Sets both processors alike, since the comparison of their sound relies on an equal
        // start. The session saved from one of them therefore fits the other as well.
        for (auto* processor : { instance.processor.get(), reference.processor.get() })
        {
            processor->getParameters()[0]->setValueNotifyingHost (0.1f);
            processor->getParameters()[2]->setValueNotifyingHost (0.5f);
        }

        session = reference.saveState();
    }

    /** The session with one of its extras keys changed. */
    juce::MemoryBlock withExtra (const juce::Identifier& key, const juce::String& value) const
    {
        // Unpacks the state, changes a single attribute and packs it again, so the rest stays as
        // the processor wrote it. The session must contain the element for additional data, as the
        // result of the search is used directly.
        auto xml = juce::AudioProcessor::getXmlFromBinary (session.getData(), static_cast<int> (session.getSize()));
        xml->getChildByAttribute (Keys::id, Keys::additionalData)->setAttribute (key, value);

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*xml, block);
        return block;
    }

    void expectQuickRestore (const juce::MemoryBlock& state)
    {
        EXPECT_LT (getSecondsTaken ([&] { instance.restoreState (state); }), patienceSeconds);
    }

    void expectSoundsLikeTheReference()
    {
        // Plays blocks of the same size on both, in step, and expects exactly equal results.
        for (const auto numSamples : { 4096, 4096, 512 })
            ASSERT_EQ (instance.playBlock (numSamples), reference.playBlock (numSamples));

        // Rules out that the two agreed only because both were silent. It moves just one of them
        // on, so they are out of step afterwards and this method has to come last in a test.
        EXPECT_GT (instance.playBlock (512), 0.1f);
    }

    const juce::File scratch = test::Sandbox::getScratchFolder();
    test::Instance instance { 48000.0 };
    test::Instance reference { 48000.0 };
    juce::MemoryBlock session;
};

TEST_F (HostileFiles, AStateThatNamesAnEndlessFileIsRestoredAtOnce)
{
    const std::pair<const char*, const char*> keys[] { { Keys::lastMidiMappingsFile, "xlvmidi" },
                                                       { Keys::lastLiveSetFile, "xlvliveset" } };

    for (const auto& [key, extension] : keys)
    {
        for (const auto kind : { Endless::pipe, Endless::deviceLink })
        {
            SCOPED_TRACE (juce::String (key) + " names " + describe (kind));
            const auto file =
                createEndless (kind, scratch.getNonexistentChildFile ("Endless", "." + juce::String (extension)));

            // The file must be neither read nor remembered: there are no mappings, neither model
            // names it as current, and the first group keeps its default description.
            expectQuickRestore (withExtra (key, file.getFullPathName()));
            EXPECT_TRUE (instance.processor->midiMappingModel->getMappings().empty());
            EXPECT_NE (instance.processor->midiMappingModel->getCurrentFile(), file);
            EXPECT_NE (instance.processor->liveModel->getCurrentFile(), file);
            EXPECT_EQ (instance.processor->liveModel->groups[0].description, "Untitled group");
        }
    }

    // The other processor has been through several restores of this session, so this one needs the
    // same to be comparable.
    reference.restoreState (session);
    expectSoundsLikeTheReference();
}

TEST_F (HostileFiles, TheEditorAppearsWhenItsSettingsFileIsEndless)
{
    instance.createEditor();
    const auto file = instance.editor->pluginSettings.settingsFile;
    // Storing a size makes sure that the settings file exists and that its path can be taken over
    // below.
    instance.editor->applyGuiSizeOption (3);
    instance.closeEditor();

    for (const auto kind : { Endless::pipe, Endless::deviceLink })
    {
        SCOPED_TRACE (describe (kind));
        // Removes the real settings on the first pass and the pipe on the second, as the new entry
        // needs the name to be free.
        ASSERT_TRUE (file.deleteFile());
        createEndless (kind, file);

        EXPECT_LT (getSecondsTaken ([&] { instance.createEditor(); }), patienceSeconds);
        instance.showEditor();
        EXPECT_TRUE (instance.editor->isShowing());
        // The default, and not the size 3 stored earlier, shows that the settings came from
        // neither the old file nor the endless one.
        EXPECT_EQ (instance.editor->pluginSettings.getGuiSize(), XLVPluginSettings::defaultGuiSize);
        instance.closeEditor();
    }
}

TEST_F (HostileFiles, AStateThatNamesFiftyThousandMappingsIsRestoredQuickly)
{
    constexpr int numMappings = 50000, numRepeated = 10000, numDistinct = numMappings - numRepeated;
    juce::String text ("<midi product=\"Velmoris Drovanel\"><mappings>");
    // Reserves about 90 bytes for each entry, so that the text does not have to be moved again and
    // again as it grows.
    text.preallocateBytes (numMappings * 90);

    // The first ones come again at the end, and should be held there alone.
    for (int i = 0; i < numMappings; ++i)
        text << "<mapping type=\"1\" signal=\"1\" data1=\"paramDelayFeedback\" number=\"" << i % numDistinct
             << "\" custom_value=\"-1\"/>";

    const auto file = scratch.getChildFile ("Many.xlvmidi");
    ASSERT_TRUE (file.replaceWithText (text + "</mappings></midi>"));
    // Makes sure that the file is as large as the test intends.
    ASSERT_GT (file.getSize(), 4000000);

    expectQuickRestore (withExtra (Keys::lastMidiMappingsFile, file.getFullPathName()));

    const auto& mappings = instance.processor->midiMappingModel->getMappings();
    ASSERT_EQ (mappings.size(), numDistinct);

    // A repeated entry moves to the end, so 0 to 9999 leave the front and the list runs from 10000
    // to 39999 and then from 0 to 9999. Index 0 holds 10000, and index 30000 holds 0.
    for (int i = 0; i < numDistinct; ++i)
        ASSERT_EQ (mappings[(size_t) i].number, (i + numRepeated) % numDistinct) << i;

    reference.restoreState (session);
    expectSoundsLikeTheReference();
}

// So many attributes in one element would make every later save of the session take seconds.
TEST_F (HostileFiles, AStartUpPresetOfFiftyThousandAttributesCountsAsDamaged)
{
    juce::MemoryBlock defaults;
    // Taken before this test installs the presets. A processor that turns down the damaged preset
    // should be in this same state, and the sound at the end is compared on that basis.
    VelmorisDrovanelAudioProcessor().getStateInformation (defaults);
    reference.restoreState (defaults);

    const auto factory = test::installPresets()[0].getSiblingFile ("[SEQ] Flourish.velmoris");
    const auto original = factory.loadFileAsString();

    for (const auto* place : { "type=\"factory\"", "preset_version=\"1.0.0\"" })
    {
        SCOPED_TRACE (place);
        // Works from the untouched text each time, so the second pass does not carry the
        // attributes of the first.
        ASSERT_TRUE (factory.replaceWithText (original.replace (place, place + createAttributes (50000))));
        // Would also catch a place that is not in the preset, since the text would then have
        // stayed small.
        ASSERT_GT (factory.getSize(), 800000);

        std::unique_ptr<VelmorisDrovanelAudioProcessor> started;
        EXPECT_LT (getSecondsTaken ([&] { started = std::make_unique<VelmorisDrovanelAudioProcessor>(); }),
                   patienceSeconds);
        EXPECT_EQ (started->presetModel->currentPresetFile,
                   factory.getParentDirectory().getSiblingFile ("Default.xlvpreset"));

        juce::MemoryBlock state;
        EXPECT_LT (getSecondsTaken ([&] { started->getStateInformation (state); }), patienceSeconds);
        expectQuickRestore (state);
    }

    expectSoundsLikeTheReference();
}

TEST_F (HostileFiles, AStateOfHugeButLegalPartsIsRestoredQuicklyOrIgnored)
{
    // The session holds 0.1 here, so the delay time tells whether a state was applied or ignored.
    reference.processor->getParameters()[0]->setValueNotifyingHost (0.3f);
    const auto changed = reference.saveState();
    // On a single line and without a header, the text has a fixed form in which the replacements
    // below can find their places.
    const auto text = juce::AudioProcessor::getXmlFromBinary (changed.getData(), static_cast<int> (changed.getSize()))
                          ->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    const auto root = juce::String ("<velmoris_drovanel");
    const auto extras = "\"" + juce::String (Keys::additionalData) + "\"";
    // Adds a long attribute to the element for additional data, leaving the number of elements as
    // it was.
    const auto withNote = [&] (const juce::String& value)
    { return text.replaceFirstOccurrenceOf (extras, extras + " note=\"" + value + "\""); };

    juce::String manyNames;

    for (int i = 0; i < 50000; ++i)
        manyNames << "<x" << i << "/>";

    const auto nonAscii = juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 1000000);
    const auto manyElements = juce::String::repeatedString (R"(<PARAM id="other" value="1"/>)", 1000000);
    // The flag says whether the state must take effect. Too many attributes, names, elements or
    // escaped ampersands have it ignored, while long text in other characters is legal and has to
    // be applied.
    const std::tuple<const char*, juce::String, bool> states[] {
        { "200,000 attributes on the root", text.replaceFirstOccurrenceOf (root, root + createAttributes (200000)),
          false },
        { "50,000 names", text.replaceFirstOccurrenceOf ("</velmoris_drovanel>", manyNames + "</velmoris_drovanel>"),
          false },
        { "a million elements", text.replaceFirstOccurrenceOf (root + ">", root + ">" + manyElements), false },
        { "a million escaped ampersands", withNote (juce::String::repeatedString ("&amp;", 1000000)), false },
        { "a million non-ASCII characters", withNote (nonAscii), true },
        { "a million non-ASCII characters as JUCE escapes them",
          withNote (juce::String::repeatedString ("&#233;", 1000000)), true },
    };

    for (const auto& [name, state, isApplied] : states)
    {
        SCOPED_TRACE (name);

        // Each starts from the session, so that a state that is wrongly ignored cannot pass for one that was applied.
        instance.restoreState (session);
        const auto* delay = instance.processor->getParameters()[0];
        // An ignored state must leave the value of the session just restored; an applied one must
        // bring the reference's. It is read now because the restore below may change it.
        const auto expected = (isApplied ? reference : instance).processor->getParameters()[0]->getValue();
        ASSERT_NE (delay->getValue(), reference.processor->getParameters()[0]->getValue());

        expectQuickRestore (toStateBlock (state));
        EXPECT_EQ (delay->getValue(), expected);
    }

    // Relies on the last state in the list being one that is applied, which leaves both processors
    // with the same parameters.
    expectSoundsLikeTheReference();
}
} // namespace

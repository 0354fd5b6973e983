#include "processor/framework/FileNames.h"
#include "tests/processor/Helpers.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace
{
using namespace test;

constexpr auto level = TestProcessor::levelId;
constexpr float loadedLevel = 10.0f;

// The most that a file of ours may hold when it is read.
constexpr int maxFileBytes = 8 << 20;

/** What reads a document: the processor, as a preset or a state, or one of the models kept in files of their own. */
enum class Reader
{
    preset,
    state,
    liveSet,
    mappings
};

/** Something that the plug-in reads, as large as a count makes it. It is taken at the count `taken`, and not at
    `tooMany`.
*/
struct Kind
{
    const char* what;
    Reader reader;
    std::function<juce::String (int)> createDocument;
    int tooMany;
    int taken = 0;
};

juce::String repeat (int count, const std::function<juce::String (int)>& createOne)
{
    juce::String text;

    for (int i = 0; i < count; ++i)
        text << createOne (i);

    return text;
}

juce::String withNote (const juce::String& value)
{
    return "<PARAM id='additional_data' note='" + value + "'/>";
}

/** Whatever a count adds, the level tells whether the document was taken. */
juce::String createState (const juce::String& children)
{
    return "<test_state><PARAM id='level' value='" + juce::String (loadedLevel) + "'/>" + children + "</test_state>";
}

juce::String createLiveSet (const juce::String& description)
{
    return "<live><groups><group id='0' description='" + description + "'/></groups></live>";
}

juce::String createMappings (const juce::String& target)
{
    return "<midi><mappings><mapping type='1' signal='1' data1='" + target
           + "' number='7' custom_value='-1'/></mappings></midi>";
}

juce::File getFileOf (Reader reader)
{
    switch (reader)
    {
        case Reader::preset:
            return scratchFile ("Preset.xlvpreset");
        case Reader::liveSet:
            return scratchFile ("Set.xlvliveset");
        case Reader::mappings:
            return scratchFile ("Set.xlvmidi");
        case Reader::state:
            break;
    }

    return {};
}

bool isTaken (const TestProcessor& processor, Reader reader)
{
    switch (reader)
    {
        case Reader::preset:
        case Reader::state:
            return getValue (processor, level) == loadedLevel;
        case Reader::liveSet:
            return processor.liveModel->groups[0].description != juce::LiveModel::Group().description;
        case Reader::mappings:
            return processor.midiMappingModel->getMappings().size() == 1;
    }

    return false;
}

/** Reads the file that holds the reader's documents. */
bool loadFile (TestProcessor& processor, Reader reader)
{
    const auto file = getFileOf (reader);

    if (reader == Reader::preset)
        processor.presetModel->loadPreset (file, true);
    else if (reader == Reader::liveSet)
        processor.liveModel->loadFromFile (file);
    else
        processor.midiMappingModel->loadFromFile (file);

    return isTaken (processor, reader);
}

bool load (TestProcessor& processor, Reader reader, const juce::String& document)
{
    if (reader == Reader::state)
    {
        restore (processor, toStateBlock (document));
        return isTaken (processor, reader);
    }

    writeText (getFileOf (reader), document);
    return loadFile (processor, reader);
}

/** The largest count below `tooMany` that is taken, where no larger count is taken once one is refused. */
int findLargestTaken (const Kind& kind)
{
    const auto isTakenAt = [&] (int count)
    {
        TestProcessor processor;
        return load (processor, kind.reader, kind.createDocument (count));
    };

    EXPECT_TRUE (isTakenAt (kind.taken));
    EXPECT_FALSE (isTakenAt (kind.tooMany));
    int largest = kind.taken, smallestRefused = kind.tooMany;

    while (smallestRefused - largest > 1)
    {
        const auto count = (largest + smallestRefused) / 2;
        (isTakenAt (count) ? largest : smallestRefused) = count;
    }

    return largest;
}

/** Load, save and load again come to the same state, and a preset written from it is read too. A preset is also
    written over, and read again.
*/
void expectStateTakenAgainOnceSaved (TestProcessor& first, Reader reader, int count)
{
    const auto saved = save (first);

    TestProcessor second;
    restore (second, saved);
    EXPECT_EQ (getValue (second, level), loadedLevel) << count;
    EXPECT_EQ (save (second), saved) << count;

    const auto preset = scratchFile ("Copy.xlvpreset");
    ASSERT_TRUE (first.presetModel->savePresetAs (preset)) << count;
    TestProcessor third;
    third.presetModel->loadPreset (preset, false);
    EXPECT_TRUE (third.presetModel->isCurrentPreset (preset)) << count;

    if (reader == Reader::preset)
    {
        ASSERT_TRUE (first.presetModel->overwriteCurrentPreset()) << count;
        TestProcessor fourth;
        EXPECT_TRUE (loadFile (fourth, reader)) << count;
    }
}

/** The model's save writes its file, and the file then brings back what the model held. */
void expectFileTakenAgainOnceSaved (TestProcessor& first, Reader reader, int count)
{
    XLV::UserFileModel& model =
        reader == Reader::liveSet ? static_cast<XLV::UserFileModel&> (*first.liveModel) : *first.midiMappingModel;
    model.saveCurrentFile();
    ASSERT_TRUE (getFileOf (reader).loadFileAsString().startsWith ("<?xml")) << count << ": not written";

    TestProcessor second;
    EXPECT_TRUE (loadFile (second, reader)) << count;
    const XLV::UserFileModel& reread =
        reader == Reader::liveSet ? static_cast<XLV::UserFileModel&> (*second.liveModel) : *second.midiMappingModel;
    EXPECT_TRUE (reread.toValueTree().isEquivalentTo (model.toValueTree())) << count;
}

void expectTakenAgainOnceSaved (const Kind& kind, int count)
{
    TestProcessor first;
    ASSERT_TRUE (load (first, kind.reader, kind.createDocument (count))) << count;

    if (kind.reader == Reader::preset || kind.reader == Reader::state)
        expectStateTakenAgainOnceSaved (first, kind.reader, count);
    else
        expectFileTakenAgainOnceSaved (first, kind.reader, count);
}

juce::String repeatAmpersands (int count)
{
    return juce::String::repeatedString ("&amp;", count);
}

juce::String repeatAccents (int count)
{
    return juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), count);
}

std::function<juce::String (int)> createWithNote (std::function<juce::String (int)> createValue)
{
    return [=] (int count) { return createState (withNote (createValue (count))); };
}

std::vector<Kind> getKinds()
{
    const auto attributes = [] (int count)
    { return repeat (count, [] (int i) { return " a" + juce::String (i) + "='1'"; }); };

    constexpr int tooManyEscapes = 40000;

    // Written as "&#233;", six bytes, where the file read had two. However many of them the reader takes, no more
    // than the file's bound in sixes can come back, and all that is not them takes far less than this.
    constexpr int restOfTheFileBytes = 16 << 10;
    constexpr int accentBytes = 6;
    constexpr int tooManyAccents = maxFileBytes / accentBytes + 1;
    constexpr int takenAccents = (maxFileBytes - restOfTheFileBytes) / accentBytes;

    // Each is written on a line of its own, after two spaces and before a carriage return and a line feed.
    const auto element = "<other value='" + juce::String::repeatedString ("x", 1000) + "'/>";
    const auto elementBytes = element.length() + 4;

    return {
        { "NamesInAPreset", Reader::preset,
          [] (int count)
          { return createState (repeat (count, [] (int i) { return "<x" + juce::String (i) + "/>"; })); },
          300 },
        { "AttributesOnAPresetsExtras", Reader::preset,
          [=] (int count) { return createState ("<PARAM id='additional_data'" + attributes (count) + "/>"); }, 100 },
        { "ElementsInAState", Reader::state,
          [] (int count) { return createState (juce::String::repeatedString ("<other/>", count)); }, 100000 },
        { "EscapesInAStatesValue", Reader::state, createWithNote (repeatAmpersands), tooManyEscapes },
        { "EscapesInAPresetsValue", Reader::preset, createWithNote (repeatAmpersands), tooManyEscapes },
        { "EscapesInALiveSet", Reader::liveSet, [] (int count) { return createLiveSet (repeatAmpersands (count)); },
          tooManyEscapes },
        { "EscapesInAMapping", Reader::mappings, [] (int count) { return createMappings (repeatAmpersands (count)); },
          tooManyEscapes },

        { "AccentsInAPresetsValue", Reader::preset, createWithNote (repeatAccents), tooManyAccents, takenAccents },
        { "AccentsInAStatesValue", Reader::state, createWithNote (repeatAccents), tooManyAccents, takenAccents },
        { "AccentsInALiveSet", Reader::liveSet, [] (int count) { return createLiveSet (repeatAccents (count)); },
          tooManyAccents, takenAccents },
        { "AccentsInAMapping", Reader::mappings, [] (int count) { return createMappings (repeatAccents (count)); },
          tooManyAccents, takenAccents },
        { "UnindentedElementsInAPreset", Reader::preset,
          [=] (int count) { return createState (juce::String::repeatedString (element, count)); },
          maxFileBytes / elementBytes + 1, (maxFileBytes - restOfTheFileBytes) / elementBytes },
    };
}

void PrintTo (const Kind& kind, std::ostream* stream)
{
    *stream << kind.what;
}

// A save adds keys and elements of its own, and writes some characters as escapes several times their length, so
// what the bounds on reading only just let in could be refused when the session or the file is opened again, and
// every edit since lost with it.
class ReadBackAtTheBound : public testing::TestWithParam<Kind>
{
};

TEST_P (ReadBackAtTheBound, WhatIsTakenIsTakenAgainOnceSaved)
{
    expectTakenAgainOnceSaved (GetParam(), findLargestTaken (GetParam()));
}

INSTANTIATE_TEST_SUITE_P (, ReadBackAtTheBound, testing::ValuesIn (getKinds()),
                          [] (const auto& instance) { return instance.param.what; });

// JUCE writes it back escaped, and a file name may hold one.
TEST (ReadBack, ALoneSurrogateInAPathIsTakenAgainOnceSaved)
{
    expectTakenAgainOnceSaved (
        { "a surrogate", Reader::state,
          [] (int) { return createState (withNote (juce::CharPointer_UTF8 ("/\xed\xa0\x80/A"))); }, 0 },
        1);
}

// 65 escapes in one value were once too many. A preset's path may hold as many, in the names of its folders.
TEST (ReadBack, APathOfManyEscapesComesBackWithTheSession)
{
    auto folder = Sandbox::getScratchFolder();

    for (const auto& [character, count] : { std::pair { "&", 30 }, { "\"", 30 }, { "&", 5 } })
        folder = XLV::getChildNamed (folder, juce::String::repeatedString (character, count));

    ASSERT_TRUE (folder.createDirectory());
    const auto preset = writeText (XLV::getChildNamed (folder, "A.xlvpreset"), "<test_state/>");
    ASSERT_EQ (preset.getFullPathName().retainCharacters ("&\"").length(), 65);

    TestProcessor first;
    first.presetModel->loadPreset (preset, false);
    first.liveModel->groups[0].scenes[0].preset = preset;
    ASSERT_TRUE (first.liveModel->writeToFile (first.liveModel->getDefaultFile()));

    TestProcessor second;
    restore (second, save (first));
    EXPECT_EQ (second.presetModel->currentPresetFile, preset);
    EXPECT_EQ (second.liveModel->groups[0].scenes[0].preset, preset);
}
} // namespace

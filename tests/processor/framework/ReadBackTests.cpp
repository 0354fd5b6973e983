#include "processor/framework/FileNames.h"
#include "tests/processor/Helpers.h"

#include <gmock/gmock.h>

#include <functional>

namespace
{
using namespace test;

constexpr auto level = TestProcessor::levelId;
constexpr float loadedLevel = 10.0f;

/** Something that the plug-in reads, as large as a count makes it. */
struct Kind
{
    const char* what;
    bool isPreset;
    std::function<juce::String (int)> createChildren;
    int tooMany;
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
juce::String createDocument (const Kind& kind, int count)
{
    return "<test_state><PARAM id='level' value='" + juce::String (loadedLevel) + "'/>" + kind.createChildren (count)
           + "</test_state>";
}

bool load (TestProcessor& processor, const Kind& kind, const juce::String& document)
{
    if (kind.isPreset)
        processor.presetModel->loadPreset (writeText (scratchFile ("Preset.xlvpreset"), document), true);
    else
        restore (processor, toStateBlock (document));

    return getValue (processor, level) == loadedLevel;
}

/** The largest count below `tooMany` that is taken, where no larger count is taken once one is refused. */
int findLargestTaken (const Kind& kind)
{
    const auto isTaken = [&] (int count)
    {
        TestProcessor processor;
        return load (processor, kind, createDocument (kind, count));
    };

    EXPECT_TRUE (isTaken (0));
    EXPECT_FALSE (isTaken (kind.tooMany));
    int largest = 0, smallestRefused = kind.tooMany;

    while (smallestRefused - largest > 1)
    {
        const auto count = (largest + smallestRefused) / 2;
        (isTaken (count) ? largest : smallestRefused) = count;
    }

    return largest;
}

/** Load, save and load again come to the same state, and a preset written from it is read too. */
void expectTakenAgainOnceSaved (const Kind& kind, int count)
{
    TestProcessor first;
    ASSERT_TRUE (load (first, kind, createDocument (kind, count))) << count;
    const auto saved = save (first);

    TestProcessor second;
    restore (second, saved);
    EXPECT_EQ (getValue (second, level), loadedLevel) << count;
    EXPECT_EQ (save (second), saved) << count;

    const auto preset = scratchFile ("Copy.xlvpreset");
    ASSERT_TRUE (first.presetModel->savePresetAs (preset));
    TestProcessor third;
    third.presetModel->loadPreset (preset, false);
    EXPECT_TRUE (third.presetModel->isCurrentPreset (preset)) << count;
}

// A save adds keys and elements of its own, so what the bounds on reading only just let in could be refused when the
// session is opened again, and every edit since lost with it.
TEST (ReadBack, WhatIsTakenAtEachBoundIsTakenAgainOnceSaved)
{
    const auto attributes = [] (int count)
    { return repeat (count, [] (int i) { return " a" + juce::String (i) + "='1'"; }); };

    const Kind kinds[] {
        { "names in a preset", true,
          [] (int count) { return repeat (count, [] (int i) { return "<x" + juce::String (i) + "/>"; }); }, 300 },
        { "attributes on a preset's extras", true,
          [&] (int count) { return "<PARAM id='additional_data'" + attributes (count) + "/>"; }, 100 },
        { "elements in a state", false, [] (int count) { return juce::String::repeatedString ("<other/>", count); },
          100000 },
        { "escapes in a state's value", false,
          [] (int count) { return withNote (juce::String::repeatedString ("&amp;", count)); }, 40000 },
    };

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.what);
        expectTakenAgainOnceSaved (kind, findLargestTaken (kind));
    }
}

// JUCE writes it back escaped, and a file name may hold one.
TEST (ReadBack, ALoneSurrogateInAPathIsTakenAgainOnceSaved)
{
    expectTakenAgainOnceSaved (
        { "a surrogate", false, [] (int) { return withNote (juce::CharPointer_UTF8 ("/\xed\xa0\x80/A")); }, 0 }, 1);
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

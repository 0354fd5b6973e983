/*
 * Runs the same renaming tests against the name field of two preset browsers, picked by the test
 * parameter. A test types into the field, closes the editor and then compares the preset files,
 * the shown name and the current level with what they were. Some changes reach the field only
 * later through the message loop, so those tests wait for the expected state before checking it.
 * Where a warning is expected, its dialog has to be dismissed before the test goes on.
 */
#include "gui/framework/presets/PresetMenuComponent.h"

#include "tests/gui/framework/presets/PresetsFixture.h"
#include "tests/gui/framework/presets/TestBar.h"
#include "tests/gui/framework/presets/Typing.h"

namespace
{
/** The name field behaves alike in both browsers. */
struct NameFieldTest : test::PresetsFixture, testing::WithParamInterface<std::string>
{
    NameFieldTest()
    {
        // Each branch takes the label's address before the browser is moved into the member.
        // Moving the unique_ptr does not move the browser, so the pointer stays valid as long as
        // the browser does.
        if (GetParam() == "Bar")
        {
            auto bar = std::make_unique<test::TestBar> (model);
            name = &bar->nameLabel;
            browser = std::move (bar);
        }
        else
        {
            auto menu = std::make_unique<juce::PresetMenuComponent> (&processor, &model);
            menu->setSize (400, 40);
            name = &menu->selectionStrip.nameLabel;
            browser = std::move (menu);
        }

        window.emplace (*browser);
    }

    void typeName (const juce::String& text) { test::typeName (*name, text); }

    static void dismissSaveError()
    {
        test::DialogScript script;
        expectSaveError (script);
    }

    bool looksModified() const { return name->getFont().isItalic(); }
    // Used to show that nothing changes, for which there is no state to wait for; the loop simply
    // runs for a while.
    static void waitForTicks() { test::runMessageLoopFor (150); }

    juce::MemoryBlock saveState()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    }

    std::unique_ptr<juce::PresetBrowserBase> browser;
    juce::Label* name = nullptr;
    // Optional because it can be opened only once the browser exists. Being declared last, it
    // closes before the browser is destroyed.
    std::optional<test::Window> window;
};

TEST_P (NameFieldTest, ADoubleClickRenamesAndKeepsUnsavedChanges)
{
    edit();
    typeName ("Better");
    test::pressReturn();

    EXPECT_FALSE (preset ("User/Live/Mine").exists());
    // The file holds the saved level, 30, while the edited one stays in the processor. Renaming
    // therefore neither saves nor discards the changes, and the name still looks modified.
    EXPECT_EQ (readLevel (preset ("User/Live/Better")), 30);
    EXPECT_EQ (name->getText(), "Better");
    EXPECT_EQ (getLevel(), editedLevel);
    EXPECT_TRUE (looksModified());
}

TEST_P (NameFieldTest, ARefusedOrFailedRenameWarnsAndBringsTheRealNameBack)
{
    const auto before = takeSnapshot();
    const auto tooLongForTheFileSystem = juce::String::repeatedString ("x", 300);

    // One name is taken, others contain path parts or a forbidden character, one is empty, and the
    // last passes the text checks' usual limits but is too long for a file name, so the rename
    // itself has to fail.
    for (const auto& typed : juce::StringArray { "Other", "../Up", "a:b", "..", "", tooLongForTheFileSystem })
    {
        name->showEditor();
        name->getCurrentTextEditor()->setText (typed);

        // These two ways of closing copy the text into the label before and after telling its listeners.
        if (typed == "Other")
            name->hideEditor (false);
        else
            test::pressReturn();

        dismissSaveError();
        EXPECT_EQ (name->getText(), "Mine") << typed;
        EXPECT_EQ (takeSnapshot(), before) << typed;
    }
}

TEST_P (NameFieldTest, AFactoryPresetIsNeverRenamed)
{
    load ("Factory/Echo 2");
    edit();
    const auto before = takeSnapshot();

    typeName ("Mine now");
    test::pressReturn();
    dismissSaveError();

    EXPECT_EQ (takeSnapshot(), before);
    EXPECT_EQ (name->getText(), "Echo 2");
    EXPECT_EQ (model.currentPresetFile, preset ("Factory/Echo 2"));
    EXPECT_EQ (getLevel(), editedLevel);
}

TEST_P (NameFieldTest, AnAbandonedOrUnchangedNameDoesNothing)
{
    const auto before = takeSnapshot();

    typeName ("Never");
    test::pressEscape();

    // Even for a preset that could not be renamed, having been deleted since it was loaded.
    model.currentPresetFile = preset ("Gone");
    // The file was assigned directly, without loading, so the field catches up only while the
    // message loop runs. Typing earlier would edit the old name.
    ASSERT_TRUE (test::waitUntil ([this] { return name->getText() == "Gone"; }));
    typeName ({});
    test::pressReturn();

    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (takeSnapshot(), before);
}

TEST_P (NameFieldTest, APresetThatArrivesDuringTypingIsShownAndNothingIsRenamed)
{
    const auto before = takeSnapshot();
    const auto sessionWithMine = saveState();

    typeName ("Half");
    load ("User/Live/Other");
    // Passing true returns the text of an open editor, so a leftover "Half" would be noticed.
    EXPECT_EQ (name->getText (true), "Other");

    typeName ("Half");
    restore (sessionWithMine);
    // A restored session reaches the field later than a loaded preset, hence the wait.
    EXPECT_TRUE (test::waitUntil ([this] { return name->getText (true) == "Mine"; }));

    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (takeSnapshot(), before);
}

TEST_P (NameFieldTest, OnlyUserPresetsLookModifiedAndTheFileIsReadOncePerPreset)
{
    EXPECT_FALSE (looksModified());
    edit();
    EXPECT_TRUE (test::waitUntil ([this] { return looksModified(); }));
    // Saved while the preset has unsaved changes, so that restoring it at the end must bring the
    // modified look back after the factory preset.
    const auto sessionWithEditedMine = saveState();

    load ("Factory/Echo 2");
    edit();
    waitForTicks();
    EXPECT_FALSE (looksModified());

    // A tick that read the file again would find the factory mark gone.
    addPreset ("Factory/Echo 2");
    waitForTicks();
    EXPECT_FALSE (looksModified());

    restore (sessionWithEditedMine);
    EXPECT_TRUE (test::waitUntil ([this] { return looksModified(); }));
}

// The values also become part of the test names, which may hold only letters, digits and
// underscores. "Bar" is compared in the constructor; any other value selects the menu.
INSTANTIATE_TEST_SUITE_P (Both, NameFieldTest, testing::Values ("Bar", "FrameworkMenu"),
                          [] (const auto& instance) { return instance.param; });
} // namespace

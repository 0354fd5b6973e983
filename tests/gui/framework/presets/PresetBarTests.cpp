/*
 * Drives a preset bar with simulated clicks while a script answers the menus, alerts and file
 * choosers that appear, then checks the label, the processor's level and the files on disk. Each
 * test queues its answers first and clicks afterwards, because the click is what opens the menu or
 * dialog. The bar works on the fixture's model, so a step or save made through it can be read back
 * from the processor or from the preset file.
 */
#include "tests/gui/framework/presets/PresetsFixture.h"
#include "tests/gui/framework/presets/TestBar.h"
#include "tests/gui/framework/presets/Typing.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"

namespace
{
constexpr auto overwriteItem = "Overwrite current preset";
constexpr auto saveAsItem = "Save as new preset...";

struct PresetBarTest : test::PresetsFixture
{
    PresetBarTest() : PresetsFixture ("sound") {}

    void click (const juce::Component& target)
    {
        test::click (target);
        script.finish();
    }

    // Queue this after the steps that lead to the question: "existing" follows a new-preset dialog
    // whose name is taken, "current" follows the overwrite item.
    test::DialogScript& answerOverwrite (const juce::String& which, const juce::String& button)
    {
        return script.answerAlert ("OVERWRITE PRESET", "Are you sure you want to overwrite " + which + " preset?",
                                   button);
    }

    void scriptSaveAs (const juce::String& bank, const juce::String& name, const juce::String& button = "SAVE")
    {
        script.chooseItem ({ saveAsItem }).answerAlert ("NEW PRESET", "", button, enter (bank, name));
    }

    juce::String getShownName() const { return bar->nameLabel.getText(); }
    bool looksModified() const { return bar->nameLabel.getFont() == bar->modifiedFont; }

    // The window is built from *bar, so the bar must be declared before it. Holding the bar by
    // pointer lets a test destroy and replace it while the window stays.
    std::unique_ptr<test::TestBar> bar = std::make_unique<test::TestBar> (model);
    test::Window window { *bar };
    test::DialogScript script;
};

TEST_F (PresetBarTest, TheMenuShowsTheFoldersAsTheyAreNowAndReloadsEvenTheCurrentPreset)
{
    EXPECT_EQ (getShownName(), "Mine");
    addPreset ("User/Late/Arrival", 40);

    script.chooseItem ({ "User Presets", "Late", "Arrival" });
    click (bar->nameLabel);
    EXPECT_EQ (getShownName(), "Arrival");
    EXPECT_EQ (getLevel(), 40);

    edit();
    script.dismissMenu ([] (auto& texts)
                        { EXPECT_EQ (texts.joinIntoString ("|"), "Default|Factory Presets|User Presets"); });
    click (bar->nameLabel);
    EXPECT_EQ (getLevel(), editedLevel);
    EXPECT_FALSE (bar->nameLabel.isBeingEdited());

    script.chooseItem ({ "User Presets", "Late", "Arrival" });
    click (bar->nameLabel);
    EXPECT_EQ (getLevel(), 40);
}

TEST_F (PresetBarTest, TheArrowsStepAcrossBanksAndStopAtTheEnds)
{
    // Mine (30) is current, so the first step back crosses from the user bank into the factory
    // bank at 22. The repeated 10 is a click on the first preset, which has to stay there instead
    // of wrapping round.
    for (const auto level : { 22, 21, 20, 10, 10 })
    {
        click (*bar->previousButton);
        EXPECT_EQ (getLevel(), level);
    }

    for (const auto level : { 20, 21, 22, 30, 31 })
    {
        click (*bar->nextButton);
        EXPECT_EQ (getLevel(), level);
    }

    edit();
    // At the last preset a click must not reload it either, or the edit would be lost.
    click (*bar->nextButton);
    EXPECT_EQ (getLevel(), editedLevel);
    EXPECT_EQ (getShownName(), "Other");
}

TEST_F (PresetBarTest, LoadsAChosenFileFromWhichTheArrowsLeadNowhere)
{
    // The absolute path places the file outside the presets folder, so it has no neighbours for
    // the arrows to step to.
    const auto file = addPreset (test::Sandbox::getScratchFolder().getFullPathName() + "/Outside", 41);

    // An empty list plays the part of a chooser closed without a choice.
    script.chooseFiles ("Load preset", {});
    click (*bar->loadButton);
    EXPECT_EQ (getShownName(), "Mine");

    script.chooseFiles ("Load preset", { file });
    click (*bar->loadButton);
    click (*bar->nextButton);
    click (*bar->previousButton);
    EXPECT_EQ (getShownName(), "Outside");
    EXPECT_EQ (getLevel(), 41);
}

TEST_F (PresetBarTest, AFactoryPresetCanOnlyBeSavedAsANewOneWhichJoinsTheList)
{
    // With no user bank left, the dialog answered as it stands has to supply both a bank and a
    // name, which gives "Bank 1" and "New Preset".
    folder.getChildFile ("User").deleteRecursively();
    load ("Factory/Echo 2");
    edit();

    script.dismissMenu ([] (auto& texts) { EXPECT_EQ (texts.joinIntoString ("|"), saveAsItem); });
    click (*bar->saveButton);

    script.chooseItem ({ saveAsItem }).answerAlert ("NEW PRESET", "", "SAVE");
    click (*bar->saveButton);
    EXPECT_EQ (readLevel (preset ("User/Bank 1/New Preset")), editedLevel);
    EXPECT_EQ (getShownName(), "New Preset");

    // Stepping back gives Echo 10, although the preset was saved from Echo 2: the new file took
    // its own place after the factory presets.
    click (*bar->previousButton);
    EXPECT_EQ (getShownName(), "Echo 10");
}

TEST_F (PresetBarTest, TheNameTypedAsSoonAsTheDialogOpensIsTheNameSaved)
{
    script.chooseItem ({ saveAsItem }).then (test::typeAtOnce ("Typed", "SAVE"));
    click (*bar->saveButton);

    EXPECT_EQ (readLevel (preset ("User/Live/Typed")), 30);
    EXPECT_FALSE (preset ("User/Live/New Preset").exists());
    EXPECT_EQ (getShownName(), "Typed");
}

TEST_F (PresetBarTest, NamesThatStartWithATildeStayInTheBank)
{
    // Outside Windows, JUCE reads a path that starts with "~" as one from a home folder, so
    // joining these names to the presets folder unguarded would write somewhere else.
    scriptSaveAs ("~", "~root");
    click (*bar->saveButton);
    EXPECT_EQ (readLevel (preset ("User/~/~root")), 30);
}

TEST_F (PresetBarTest, SavingOverAPresetAsksFirstAndClearsTheMarkAlsoOnItsOwnFile)
{
    edit();

    scriptSaveAs ("Live", "Mine");
    answerOverwrite ("existing", "NO");
    click (*bar->saveButton);
    EXPECT_EQ (readLevel (preset ("User/Live/Mine")), 30);
    EXPECT_TRUE (model.modified);

    scriptSaveAs ("Live", "Mine");
    answerOverwrite ("existing", "YES");
    click (*bar->saveButton);
    EXPECT_EQ (readLevel (preset ("User/Live/Mine")), editedLevel);
    EXPECT_FALSE (model.modified);
    EXPECT_FALSE (looksModified());
}

TEST_F (PresetBarTest, ACancelledRefusedOrFailedSaveLeavesNoTrace)
{
    // The warns flag marks the cases that must end in the save error. Cancelling and leaving the
    // name empty end quietly.
    const struct
    {
        const char *bank, *name, *button;
        bool warns;
    } cases[] = { { "New", "Fine", "CANCEL", false }, { "New", "", "SAVE", false },
                  { "New", "a/b", "SAVE", true },     { "..", "Fine", "SAVE", true },
                  { "a\\b", "Fine", "SAVE", true },   { "Live", "c:", "SAVE", true },
                  { "A file", "Fine", "SAVE", true }, { "Live", "A folder", "SAVE", true } };

    // These two block a save on disk: a plain file sits where the bank folder would go, and a
    // folder bears the exact file name of the preset. Both must exist before the snapshot is
    // taken.
    folder.getChildFile ("User/A file").create();
    preset ("User/Live/A folder").createDirectory();
    const auto before = takeSnapshot();

    for (const auto& [bank, name, button, warns] : cases)
    {
        scriptSaveAs (bank, name, button);

        if (warns)
            expectSaveError (script);

        click (*bar->saveButton);
        // Snapshots list folders too, so an empty "New" bank left behind by an abandoned save
        // would fail here.
        EXPECT_EQ (takeSnapshot(), before) << bank << " / " << name;
    }

    // With its extension the name comes to 306 characters, more than common file systems accept,
    // and the new bank must not stay behind either.
    scriptSaveAs ("New", juce::String::repeatedString ("x", 300));
    expectSaveError (script);
    click (*bar->saveButton);
    EXPECT_EQ (takeSnapshot(), before);
    EXPECT_EQ (getShownName(), "Mine");
}

TEST_F (PresetBarTest, OverwritingAsksFirstAndOwnsUpToAFailure)
{
    const auto overwrite = [this] (const juce::String& button, bool fails)
    {
        script.chooseItem ({ overwriteItem });
        answerOverwrite ("current", button);

        if (fails)
            expectSaveError (script);

        click (*bar->saveButton);
    };

    edit();
    const auto before = takeSnapshot();
    overwrite ("NO", false);

    {
        // The block ends the full disk before the last overwrite, which has to succeed.
        const test::FullDisk fullDisk;
        overwrite ("YES", true);
    }

    EXPECT_EQ (takeSnapshot(), before);
    EXPECT_TRUE (looksModified());

    overwrite ("YES", false);
    EXPECT_EQ (readLevel (preset ("User/Live/Mine")), editedLevel);
    EXPECT_FALSE (looksModified());
}

TEST_F (PresetBarTest, SurvivesTheEditorClosingUnderEachMenuAndDialog)
{
    // Each opener queues the steps that come before the closing one and returns what to click. The
    // last two go through the new-preset dialog, to reach what its answers bring up next.
    const std::function<juce::Component*()> openers[] = {
        [this] { return &bar->nameLabel; },
        [this] { return bar->loadButton.get(); },
        [this] { return bar->saveButton.get(); },
        [this] { return script.chooseItem ({ overwriteItem }), bar->saveButton.get(); },
        [this] { return script.chooseItem ({ saveAsItem }), bar->saveButton.get(); },
        [this] { return scriptSaveAs ("Live", "Other"), bar->saveButton.get(); },
        [this] { return scriptSaveAs ("Live", "."), bar->saveButton.get(); },
    };

    edit();
    const auto before = takeSnapshot();

    for (const auto& scriptTheWayThere : openers)
    {
        bar = std::make_unique<test::TestBar> (model);
        window.addAndMakeVisible (*bar);

        const auto* target = scriptTheWayThere();
        // Queued last, so the bar is destroyed while the window reached by the opener's steps is
        // showing.
        script.then ([this] (juce::Component&) { bar.reset(); });
        click (*target);
        // The one component left on the desktop is the test window, so no menu or dialog outlived
        // its bar.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
    }

    EXPECT_EQ (takeSnapshot(), before);
    // Changes the preset once the last bar is gone, which would run any callback still pointing at
    // it.
    load ("Default");
}
} // namespace

/*
 * Tests the preset menu component and its selection strip by clicking the name label or calling
 * the component's methods, with a script answering whatever opens. Answers are queued in the order
 * in which the windows will appear, and finish() follows the action before most results are
 * checked. Results are read from the processor's level, the model's current file and modified
 * flag, and the preset files, often by comparing snapshots of the whole folder. Simulated full
 * disks and locked folders check that a failure leaves the files and the current preset as they
 * were.
 */
#include "gui/framework/presets/PresetMenuComponent.h"

#include "tests/gui/framework/presets/LockedFolder.h"
#include "tests/gui/framework/presets/PresetsFixture.h"
#include "tests/gui/framework/presets/Typing.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/OpenerSpy.h"
#include "tests/support/Sandbox.h"

namespace
{
using Bounds = juce::Rectangle<int>;
using testing::ElementsAre;

constexpr auto importTitle = "Import presets";
constexpr auto exportTitle = "Export current preset";

struct PresetMenuTest : test::PresetsFixture
{
    // The tests of margins and fonts count on this size of 500 by 50. The component gets plain
    // pointers to the fixture's processor and model, which outlive it as members of the base
    // class.
    std::unique_ptr<juce::PresetMenuComponent> createMenu()
    {
        auto created = std::make_unique<juce::PresetMenuComponent> (&processor, &model);
        created->setSize (500, 50);
        return created;
    }

    void clickName (test::MouseButton button = test::MouseButton::left)
    {
        test::click (menu->selectionStrip.nameLabel, button);
        script.finish();
    }

    juce::String listItems (test::MouseButton button = test::MouseButton::left)
    {
        juce::String items;
        // The callback writes to a local variable by reference, so the menu has to be shown and
        // dismissed before this method returns; clickName() finishes the script for that.
        script.dismissMenu ([&] (const juce::StringArray& texts) { items = texts.joinIntoString ("|"); });
        clickName (button);
        return items;
    }

    // Declared before the window, which is built from it, and held by pointer so that a test can
    // destroy it under an open dialog.
    std::unique_ptr<juce::PresetMenuComponent> menu = createMenu();
    test::Window window { *menu };
    test::DialogScript script;
};

struct PresetDialogsTest : PresetMenuTest
{
    // Without these options the menu leaves out the save, import and export commands that the
    // scripts below choose.
    PresetDialogsTest() { menu->showSaveItems = menu->showFileItems = true; }

    juce::File addOutside (const juce::String& path, int level) { return addPreset (outside + path, level); }

    void answerOverwriteExisting (const juce::String& button)
    {
        script.answerAlert ("New preset", "Overwrite existing preset?", button);
    }

    // An empty list of files stands for a cancelled chooser.
    void scriptExport (const juce::Array<juce::File>& files)
    {
        script.chooseItem ({ "Export current preset..." }).chooseFiles (exportTitle, files);
    }

    // Queues the steps up to the bank dialog. Questions about replacing files and the final count
    // come later, so a test queues those after this call.
    void scriptImport (const juce::Array<juce::File>& files, const juce::String& bank,
                       const juce::String& button = "Import")
    {
        script.chooseItem ({ "Import presets..." })
            .chooseFiles (importTitle, files)
            .answerAlert (importTitle, "", button, enter (bank));
    }

    void expectImported (int count)
    {
        script.answerAlert (importTitle, juce::String (count) + " preset/s imported", "OK");
    }

    void deleteAnswering (const juce::String& button)
    {
        script.answerAlert ("Delete preset", "Delete current preset?", button);
        menu->deleteCurrentPreset();
        script.finish();
    }

    // An absolute path with a closing slash: joined to a name and passed to preset(), it replaces
    // the presets folder instead of being placed below it.
    const juce::String outside = test::Sandbox::getScratchFolder().getFullPathName() + "/";
};

TEST (PresetSelectionTest, SharesOutItsWidthAndNeedsNoCallbacks)
{
    juce::PresetSelectionComponent strip;
    strip.setSize (305, 40);
    // Two buttons of 30, two gaps of 1 and a label of 243 make up the 305, so the label takes what
    // the buttons leave.
    EXPECT_EQ (strip.previousButton->getBounds(), Bounds (0, 0, 30, 40));
    EXPECT_EQ (strip.nameLabel.getBounds(), Bounds (31, 0, 243, 40));
    EXPECT_EQ (strip.nextButton->getBounds(), Bounds (275, 0, 30, 40));
    EXPECT_FLOAT_EQ (strip.nameLabel.getFont().getHeight(), 305.0f * 20 / 300);

    const test::Window window (strip);
    // No callback is set on the strip, so these clicks and the edit below must do without one.
    test::click (*strip.previousButton);
    test::click (*strip.nextButton);
    test::doubleClick (strip.nameLabel);
    test::type ("Typed");
    test::pressReturn();
    EXPECT_EQ (strip.nameLabel.getText(), "Typed");
}

TEST_F (PresetMenuTest, ScalesItsMarginAndMenuFontWithItsWidth)
{
    // A margin of 3 on every side leaves 494 of the 500 and 44 of the 50.
    EXPECT_EQ (menu->selectionStrip.getBounds(), Bounds (3, 3, 494, 44));
    EXPECT_FLOAT_EQ (menu->menuLookAndFeel.getPopupMenuFont().getHeight(), 25.0f);
}

TEST_F (PresetMenuTest, ItsOptionsDecideWhichCommandsAndBanksAreOffered)
{
    // Both banks exist on disk from the start, so the lists below differ through the options
    // alone: the community bank shows by default, the collaborators bank has to be switched on.
    addPreset ("XLV Collaborators/Guest");
    addPreset ("XLV Community/Shared");
    EXPECT_EQ (listItems(), "Reset All Parameters|Default|Factory Presets|XLV Community Presets|User Presets");

    menu->showFileItems = menu->showCollaboratorsBank = true;
    menu->showFactoryBank = false;
    EXPECT_EQ (listItems(), "Reset All Parameters|Import presets...|Export current preset...|Open preset folder|"
                            "Default|XLV Collaborators|XLV Community Presets|User Presets");

    menu->showSaveItems = true;
    // Overwriting is offered for a preset with changes, so the item is missing until edit(), and a
    // factory preset does not get it even then.
    EXPECT_FALSE (listItems().contains ("Overwrite"));
    edit();
    EXPECT_TRUE (listItems().contains ("folder|Overwrite current preset|Save as new preset...|Default"));
    load ("Factory/Echo 2");
    edit();
    EXPECT_FALSE (listItems().contains ("Overwrite"));
}

TEST_F (PresetMenuTest, StepsThroughHiddenBanksAndPresetsAddedBeforeTheLastChange)
{
    test::click (*menu->selectionStrip.previousButton);
    EXPECT_EQ (getLevel(), 22);

    // The bank of this preset is hidden in the menu, yet stepping on from Echo 10 reaches it
    // before the user presets. It is added before load(), since that change is what the stepping
    // order has to take into account.
    addPreset ("XLV Collaborators/Guest", 40);
    load ("Factory/Echo 10");
    test::click (*menu->selectionStrip.nextButton);
    EXPECT_EQ (getLevel(), 40);
    EXPECT_EQ (menu->selectionStrip.nameLabel.getTooltip(), "Guest");
}

TEST_F (PresetMenuTest, ResetReloadsTheDefaultPresetEvenWhenItIsCurrent)
{
    load ("Default");
    // The edit makes the reload visible: skipping it because Default is already current would
    // leave the edited level.
    edit();
    script.chooseItem ({ "Reset All Parameters" });
    clickName();
    EXPECT_EQ (getLevel(), 10);
    EXPECT_FALSE (model.modified);
}

TEST_F (PresetMenuTest, TheThousandthPresetIsNotTakenForACommand)
{
    // With the fixture's default and three factory presets, these put "Next 1" in place 1,000.
    for (int i = 0; i < 995; ++i)
        addPreset ("User/A/" + juce::String (i));

    for (int level = 1; level <= 7; ++level)
        addPreset ("User/B/Next " + juce::String (level), level);

    // Next 1 to Next 7 take places 1,000 to 1,006, so these picks are places 1,000 and 1,005. One
    // mistaken for a command would not load the level that bears its number.
    for (const auto level : { 1, 6 })
    {
        script.chooseItem ({ "User Presets", "B", "Next " + juce::String (level) });
        clickName();
        EXPECT_EQ (getLevel(), level);
    }

    menu->loadNextPreset();
    EXPECT_EQ (getLevel(), 7);

    script.chooseItem ({ "Reset All Parameters" });
    clickName();
    EXPECT_EQ (getLevel(), 10);
}

TEST_F (PresetMenuTest, ARightClickOffersToLearnAMappingForTheCurrentPreset)
{
    EXPECT_EQ (listItems (test::MouseButton::right), "Preset: Mine.xlvpreset|MIDI learn...");

    std::vector<juce::XLVMidiMapping> learnt;
    // Picked once before a callback is set, which must do no harm. The single mapping expected
    // below shows that this pick is not delivered later.
    script.chooseItem ({ "MIDI learn..." });
    clickName (test::MouseButton::right);

    menu->onMidiLearn = [&] (const juce::XLVMidiMapping& mapping) { learnt.push_back (mapping); };
    script.chooseItem ({ "MIDI learn..." });
    clickName (test::MouseButton::right);
    EXPECT_THAT (learnt,
                 ElementsAre (juce::XLVMidiMapping { 3, 0, preset ("User/Live/Mine").getFullPathName(), -1, -1, -1 }));

    // The script fails the test if either of these opens a menu.
    menu->midiLearnMenuEnabled = false;
    clickName (test::MouseButton::right);
    clickName (test::MouseButton::middle);
}

TEST_F (PresetDialogsTest, MenusAndDialogsWearTheMenuColoursUnlessTheDefaultLookIsAskedFor)
{
    const juce::Colour highlight (0xff102030), background (0xff405060);
    menu->setMenuColours (highlight, background);

    for (const auto useDefault : { false, true })
    {
        menu->useDefaultLookAndFeel = useDefault;
        // Collects three answers per round, from the popup menu, the alert and its combo box.
        // Comparing the whole vector also proves that each window was really shown.
        std::vector<bool> worn;

        script.then (
            [&] (juce::Component& shown)
            {
                // The menu's background is the chosen colour 405060 with its alpha lowered from ff
                // to dc, while the alert below uses the colour unchanged.
                worn.push_back (shown.findColour (juce::PopupMenu::backgroundColourId) == juce::Colour (0xdc405060));
                // A step added with then() gives no answer of its own, so it has to close the menu
                // itself.
                juce::PopupMenu::dismissAllActiveMenus();
            });
        clickName();

        script.answerAlert ("New preset", "", "Cancel",
                            [&] (juce::AlertWindow& shown)
                            {
                                const auto* box = shown.getComboBoxComponent ("bank_name");
                                worn.push_back (shown.findColour (juce::AlertWindow::backgroundColourId) == background);
                                worn.push_back (box->findColour (juce::ComboBox::backgroundColourId) == highlight);
                            });
        menu->showNewPresetDialog();
        EXPECT_THAT (worn, ElementsAre (! useDefault, ! useDefault, ! useDefault));
    }
}

TEST_F (PresetDialogsTest, ReturnSavesANewPresetWithoutTheFactoryMarkAndThroughTheHook)
{
    load ("Factory/Echo 2");
    menu->onPresetXmlWrite = [] (juce::XmlElement* xml) { xml->setAttribute ("author", "me"); };

    // The dialog is left as it opens, so Return saves under the bank and name it proposes, Live
    // and New Preset.
    script.chooseItem ({ "Save as new preset..." })
        .then ([] (juce::Component& dialog) { dialog.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); });
    clickName();

    const auto file = preset ("User/Live/New Preset");
    // Stops the test if the file is missing or unreadable, because the checks below use the parsed
    // XML without testing for null.
    ASSERT_EQ (readLevel (file), 21);
    EXPECT_EQ (model.currentPresetFile, file);
    // The source carries the factory mark, and a copy that kept it would still count as a factory
    // preset.
    EXPECT_FALSE (juce::parseXML (file)->hasAttribute ("type"));
    EXPECT_EQ (juce::parseXML (file)->getStringAttribute ("author"), "me");
}

TEST_F (PresetDialogsTest, TheNameTypedAsSoonAsTheNewPresetDialogOpensIsTheNameSaved)
{
    script.then (test::typeAtOnce ("Typed", "Save"));
    menu->showNewPresetDialog();
    script.finish();

    EXPECT_EQ (readLevel (preset ("User/Live/Typed")), 30);
    EXPECT_FALSE (preset ("User/Live/New Preset").exists());
    EXPECT_EQ (model.currentPresetFile, preset ("User/Live/Typed"));
}

TEST_F (PresetDialogsTest, KeepsItsOwnExtensionWhateverTheModelUses)
{
    // From here on preset() would append ".sound", so the file is looked up by its full name. The
    // label stays at Mine because the model now works with the other extension.
    model.presetExtension = "sound";
    menu->saveNewPreset ("Live", "Unlisted");

    EXPECT_EQ (readLevel (folder.getChildFile ("User/Live/Unlisted.xlvpreset")), 30);
    EXPECT_EQ (menu->selectionStrip.nameLabel.getText(), "Mine");
}

TEST_F (PresetDialogsTest, ExportAsksBeforeReplacingAndClearsTheMarkAlsoOnItsOwnFile)
{
    const auto mine = preset ("User/Live/Mine");
    edit();

    // The first export is cancelled in the chooser and the second at the question, so the file
    // keeps 30 despite the edit.
    scriptExport ({});
    clickName();
    scriptExport ({ mine });
    answerOverwriteExisting ("No");
    clickName();
    EXPECT_EQ (readLevel (mine), 30);

    scriptExport ({ mine });
    answerOverwriteExisting ("Yes");
    clickName();
    EXPECT_EQ (readLevel (mine), editedLevel);
    EXPECT_FALSE (model.modified);

    // A free name outside the presets folder needs no question, and the exported file becomes the
    // current preset.
    scriptExport ({ preset (outside + "Copy") });
    clickName();
    EXPECT_EQ (model.currentPresetFile, preset (outside + "Copy"));
}

TEST_F (PresetDialogsTest, EitherWayOfOverwritingAsksFirstAndOwnsUpToAFailure)
{
    const auto scriptOverwrite = [this] (const juce::String& button)
    {
        script.chooseItem ({ "Overwrite current preset" })
            .answerAlert ("Overwrite Preset", "Are you sure you want to overwrite current preset?", button);
    };

    // The mark left by this hook tells the two ways of writing apart: it ends up in the file when
    // overwriting directly and is absent otherwise.
    menu->onPresetXmlWrite = [] (juce::XmlElement* xml) { xml->setAttribute ("hooked", true); };

    for (const auto directly : { false, true })
    {
        menu->writeOverwriteDirectly = directly;
        // Puts Mine back to 30 and removes the hook's mark, so the second round does not inherit
        // the result of the first.
        const auto file = addPreset ("User/Live/Mine", 30);
        load ("User/Live/Mine");
        edit();
        const auto before = takeSnapshot();

        scriptOverwrite ("No");
        clickName();

        {
            // Confirmed, but the disk is full: the old file must survive whole and the label stay
            // italic, so the edit can still be saved once the block ends.
            const test::FullDisk fullDisk;
            scriptOverwrite ("Yes");
            expectSaveError (script);
            clickName();
        }

        EXPECT_EQ (takeSnapshot(), before);
        EXPECT_TRUE (menu->selectionStrip.nameLabel.getFont().isItalic());

        scriptOverwrite ("Yes");
        clickName();
        EXPECT_EQ (readLevel (file), editedLevel);
        EXPECT_EQ (juce::parseXML (file)->hasAttribute ("hooked"), directly);
        EXPECT_FALSE (model.modified);

        // As a session from elsewhere could once name it.
        const auto stranger = folder.getChildFile ("Notes.txt");
        ASSERT_TRUE (stranger.replaceWithText ("my notes"));
        // Set directly, since this is no preset to load. Even a confirmed overwrite must refuse it
        // and leave its text alone.
        model.currentPresetFile = stranger;
        script.answerAlert ("Overwrite Preset", "Are you sure you want to overwrite current preset?", "Yes");
        expectSaveError (script);
        // Called directly because the save above cleared the modified flag, and the menu does not
        // offer overwriting without changes.
        menu->overwriteCurrentPreset();
        script.finish();
        EXPECT_EQ (stranger.loadFileAsString(), "my notes");
    }
}

TEST_F (PresetDialogsTest, ImportAsksBeforeEachReplacementAndCountsWhatWasCopied)
{
    // Mine and Other exist in Live and are asked about in the order of the files, while New is
    // free. Refusing Mine leaves two copied out of three.
    scriptImport ({ addOutside ("Mine", 40), addOutside ("New", 41), addOutside ("Other", 42) }, "Live");
    answerOverwriteExisting ("No");
    answerOverwriteExisting ("Yes");
    expectImported (2);
    clickName();

    EXPECT_EQ (readLevel (preset ("User/Live/Mine")), 30);
    EXPECT_EQ (readLevel (preset ("User/Live/Other")), 42);
    // Mine is still current after the import, so the next preset is the imported New, between Mine
    // and Other.
    menu->loadNextPreset();
    EXPECT_EQ (getLevel(), 41);
}

TEST_F (PresetDialogsTest, AnImportThatIsCancelledRefusedOrFailsLeavesTheFilesAsTheyWere)
{
    const auto source = addOutside ("Mine", 40);
    const juce::File alias (outside + "Alias");
    // Alias is a second way into the Live bank, so importing Mine through it would copy the file
    // onto itself. That counts as nothing imported and asks no question.
    ASSERT_TRUE (folder.getChildFile ("User/Live").createSymbolicLink (alias, false));
    const auto before = takeSnapshot();

    scriptImport ({ source }, "New", "Cancel");
    clickName();
    // A bank name that climbs out of the user folder ends the import without a count.
    scriptImport ({ source }, "../New");
    clickName();

    scriptImport ({ alias.getChildFile (source.getFileName()) }, "Live");
    expectImported (0);
    clickName();

    {
        const test::FullDisk fullDisk;
        scriptImport ({ source }, "Live");
        answerOverwriteExisting ("Yes");
        expectImported (0);
        clickName();

        // The bank does not exist yet, so a failed copy must not leave its empty folder behind,
        // which the snapshot would show.
        scriptImport ({ source }, "New");
        expectImported (0);
        clickName();
    }

    EXPECT_EQ (takeSnapshot(), before);
}

TEST_F (PresetDialogsTest, ImportsEachPresetBelowAFolderOnce)
{
    // The link inside Inner leads back to Pack, so a search that followed it blindly would find
    // the presets again and again. The expected count of 2 rules that out and leaves out the text
    // file.
    const auto pack = addOutside ("Pack/Top", 40).getParentDirectory();
    addOutside ("Pack/Inner/Deep", 41);
    pack.getChildFile ("Read me.txt").replaceWithText ("Enjoy");
    ASSERT_TRUE (pack.createSymbolicLink (pack.getChildFile ("Inner/Loop"), false));

    script.chooseFiles (importTitle, {});
    menu->importPresetsFromFolder();

    script.chooseFiles (importTitle, { pack }).answerAlert (importTitle, "", "Import", enter ("Pack"));
    expectImported (2);
    menu->importPresetsFromFolder();
    script.finish();

    EXPECT_EQ (readLevel (preset ("User/Pack/Top")), 40);
    // Deep lay in a sub-folder but arrives directly in the bank: folders inside the pack are not
    // recreated.
    EXPECT_EQ (readLevel (preset ("User/Pack/Deep")), 41);
}

TEST_F (PresetDialogsTest, DeletesOnlyAValidUserPresetAndOnlyWhenConfirmed)
{
    const auto stranger = folder.getChildFile ("Notes.txt");
    stranger.create();
    const auto before = takeSnapshot();

    deleteAnswering ("No");
    // Confirming is not enough for a file that is no preset: Notes.txt has to stay, which the
    // snapshot below checks.
    model.currentPresetFile = stranger;
    deleteAnswering ("Yes");

    load ("Factory/Echo 2");
    script.answerAlert ("Delete preset", "You can't delete factory presets", "OK");
    menu->deleteCurrentPreset();
    script.finish();
    EXPECT_EQ (takeSnapshot(), before);

    load ("User/Live/Mine");
    deleteAnswering ("Yes");
    EXPECT_FALSE (preset ("User/Live/Mine").exists());
    // With its file gone, the current preset gives way to Default, whose level is 10.
    EXPECT_EQ (getLevel(), 10);
}

TEST_F (PresetDialogsTest, APresetThatCannotBeDeletedStaysCurrent)
{
    const auto mine = preset ("User/Live/Mine");
    edit();

    {
        // The folder is locked just for the attempt. The edited level checked below shows that a
        // failed deletion does not fall back to Default.
        const test::LockedFolder locked (mine.getParentDirectory());
        deleteAnswering ("Yes");
    }

    EXPECT_TRUE (mine.exists());
    EXPECT_EQ (model.currentPresetFile, mine);
    EXPECT_EQ (getLevel(), editedLevel);
}

TEST_F (PresetDialogsTest, RevealsThePresetsFolder)
{
    // Must exist before the click, so that the request to reveal the folder is recorded.
    const test::OpenerSpy spy;
    script.chooseItem ({ "Open preset folder" });
    clickName();
    EXPECT_THAT (spy.requests, ElementsAre (std::pair (test::OpenerSpy::Action::revealFile, folder.getFullPathName())));
}

TEST_F (PresetDialogsTest, SurvivesTheEditorClosingUnderEachMenuAndDialog)
{
    const juce::StringArray sources { addOutside ("Mine", 40).getFullPathName(),
                                      addOutside ("New", 41).getFullPathName() };

    // This just queues the closing. The menu has to exist for the call that follows it, and goes
    // when the next window appears.
    const auto closeNext = [this] { script.then ([this] (juce::Component&) { menu.reset(); }); };

    // Most openers close the menu under the first window they bring up. Saving as Other meets the
    // overwrite question, as that preset exists, and the last one answers the import dialog first
    // to reach the window after it.
    const std::function<void()> openers[] = {
        [&] { closeNext(), clickName(); },
        [&] { closeNext(), clickName (test::MouseButton::right); },
        [&] { closeNext(), menu->loadPresetWithChooser(); },
        [&] { closeNext(), menu->exportCurrentPreset(); },
        [&] { closeNext(), menu->importPresetFiles(); },
        [&] { closeNext(), menu->importPresetsFromFolder(); },
        [&] { closeNext(), menu->showImportDialog (sources); },
        [&] { closeNext(), menu->deleteCurrentPreset(); },
        [&] { closeNext(), menu->showNewPresetDialog(); },
        [&] { closeNext(), menu->saveNewPreset ("Live", "Other"); },
        [&] { closeNext(), menu->overwriteCurrentPreset(); },
        [&] { script.answerAlert (importTitle, "", "Import"), closeNext(), menu->showImportDialog (sources); },
    };

    edit();
    const auto before = takeSnapshot();

    for (const auto& open : openers)
    {
        // The round before destroyed its menu, so each one needs a new menu in the same window.
        menu = createMenu();
        window.addAndMakeVisible (*menu);
        open();
        script.finish();
        // Just the test window may remain on the desktop; a second component would be a menu or
        // dialog that outlived its owner.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
    }

    EXPECT_EQ (takeSnapshot(), before);
}
} // namespace

/*
 * Checks how the preset model loads, saves, renames and lists preset files, and which files it
 * refuses to touch. Three things are compared after most steps: the parameter values in the
 * processor, the model's current file with its modified flag, and the files announced to
 * listeners. The files are real ones in a scratch folder, among them links, pipes and folders that
 * carry the preset extension. A refused call has to leave all of this as it was, and so do the
 * neighbouring files.
 */
#include "processor/framework/FileNames.h"
#include "processor/framework/XmlFile.h"
#include "tests/processor/Helpers.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace
{
using namespace test;
using testing::ElementsAre;

constexpr auto level = TestProcessor::levelId;

// The fixture is itself the model's listener and records each announced file, so a test can check
// both the order of the changes and that there were none.
struct PresetModel : testing::Test, juce::PresetManagerModel::Listener
{
    PresetModel() { model.listeners.add (this); }

    void presetChanged (juce::File preset) override { announced.push_back (preset); }

    static juce::File writePreset (const juce::String& name, int value, const juce::String& rootAttributes = {})
    {
        return writeText (scratchFile (name + ".xlvpreset"), "<test_state " + rootAttributes
                                                                 + "><PARAM id='level' value='" + juce::String (value)
                                                                 + "'/></test_state>");
    }

    // A file that cannot be read, or has no level, yields an empty value and so 0. The tests
    // therefore compare with other numbers.
    static float getStoredLevel (const juce::File& file)
    {
        return XLV::XmlFile::readTree (file).getChildWithProperty ("id", level)["value"];
    }

    // Leaves the file at 10, the parameter at 20 and the model modified. The list is cleared so
    // that it shows just what the test itself causes.
    juce::File loadAndEdit (const juce::String& name)
    {
        const auto file = writePreset (name, 10);
        model.loadPreset (file, false);
        setValue (processor, level, 20);
        announced.clear();
        return file;
    }

    TestProcessor processor;
    juce::PresetManagerModel& model = *processor.presetModel;
    std::vector<juce::File> announced;
};

TEST_F (PresetModel, LoadsAPresetOnceUnlessForced)
{
    const juce::File dataHome (std::getenv ("XDG_DATA_HOME"));
    EXPECT_EQ (model.currentPresetFile, dataHome.getChildFile ("Velmoris/Velmoris Drovanel/Presets/Default.xlvpreset"));

    const auto file = writePreset ("A", 10);
    setValue (processor, TestProcessor::modeId, 2);
    model.loadPreset (file, false);

    EXPECT_EQ (getValue (processor, level), 10);
    EXPECT_EQ (getValue (processor, TestProcessor::modeId), 0) << "what a preset lacks takes its default";
    EXPECT_TRUE (model.isCurrentPreset (file));
    EXPECT_EQ (processor.currentPresetPath, file.getFullPathName());
    EXPECT_FALSE (model.modified);

    setValue (processor, level, 20);
    // The file is already current, so without force the call keeps the edit and announces nothing;
    // the two entries expected below come from the first and the forced load.
    model.loadPreset (file, false);
    EXPECT_EQ (getValue (processor, level), 20);
    EXPECT_TRUE (model.modified);

    model.loadPreset (file, true);
    EXPECT_EQ (getValue (processor, level), 10);
    EXPECT_THAT (announced, ElementsAre (file, file));
}

TEST_F (PresetModel, IgnoresWhatIsNotOneOfItsPresets)
{
    const auto current = loadAndEdit ("A");
    const auto folder = scratchFile ("folder.xlvpreset");
    folder.createDirectory();

    // Forced loads, so being current already cannot be the reason for a refusal. Each file fails
    // in one way: no path, a folder, missing, wrong extension, no XML, or a tag that differs in
    // case.
    for (const auto& file : { juce::File(), folder, scratchFile ("missing.xlvpreset"),
                              writeText (scratchFile ("extension.xml"), "<test_state/>"),
                              writeText (scratchFile ("text.xlvpreset"), "factory"),
                              writeText (scratchFile ("tag.xlvpreset"), "<Test_State/>") })
    {
        model.loadPreset (file, true);
        EXPECT_FALSE (model.isValidPresetFile (file) || model.isFactoryPreset (file)) << file.getFileName();
    }

    EXPECT_EQ (getValue (processor, level), 20);
    EXPECT_TRUE (model.modified && model.isCurrentPreset (current) && announced.empty());
}

TEST (PresetLoad, ChangesNothingIfTheFileTurnsUnreadableAfterItsCheck)
{
    struct Sabotaged : TestProcessor
    {
        // The model has checked the file by the time it calls this, so cutting the text here makes
        // the load itself fail. Nothing may be taken over before the load has succeeded.
        bool loadPresetFile (const juce::File& file, bool skipApply) override
        {
            return TestProcessor::loadPresetFile (writeText (file, "<test_st"), skipApply);
        }
    } processor;

    setValue (processor, level, 20);
    const auto file = PresetModel::writePreset ("A", 10);
    processor.presetModel->loadPreset (file, false);

    EXPECT_EQ (getValue (processor, level), 20);
    EXPECT_TRUE (processor.presetModel->modified);
    EXPECT_FALSE (processor.presetModel->isCurrentPreset (file));
    EXPECT_EQ (processor.currentPresetPath, "");
}

TEST_F (PresetModel, SavesTheLastEditAndNothingOfTheSession)
{
    const auto current = loadAndEdit ("A");
    // The round trip puts session data into the state, which the preset must not contain. The edit
    // after it is saved at once, so the save has to fetch the newest parameter value rather than
    // an older copy in the tree.
    restore (processor, save (processor));
    setValue (processor, level, 30);

    const auto copy = scratchFile ("B.xlvpreset");
    ASSERT_TRUE (model.savePresetAs (copy));
    EXPECT_EQ (getStoredLevel (copy), 30);
    EXPECT_TRUE (model.modified && model.isCurrentPreset (current) && announced.empty());
    EXPECT_TRUE (copy.loadFileAsString().contains ("<PARAM id=\"additional_data\" preset_version=\"1.0.0\"/>"));
}

TEST_F (PresetModel, OverwritesOrKeepsBothTheFileAndTheFlag)
{
    const auto file = loadAndEdit ("A");

    // The temporary lives until the end of the whole expression, so the disk is full for this one
    // call. The inner parentheses keep the comma from splitting the macro's argument.
    EXPECT_FALSE ((FullDisk(), model.overwriteCurrentPreset()));
    EXPECT_EQ (getStoredLevel (file), 10);
    EXPECT_TRUE (model.modified);

    EXPECT_TRUE (model.overwriteCurrentPreset());
    EXPECT_EQ (getStoredLevel (file), 20);
    EXPECT_FALSE (model.modified);

    setValue (processor, level, 30);
    file.deleteFile();
    // Overwriting needs a file that is still there: a deleted preset is not created anew, and the
    // edit stays marked as unsaved.
    EXPECT_FALSE (model.overwriteCurrentPreset());
    EXPECT_TRUE (model.modified && ! file.exists());
}

// A session from somebody else may name any file as its preset.
TEST_F (PresetModel, ASessionCannotMakeItWriteOverOrMoveAnotherFile)
{
    const auto notes = writeText (scratchFile ("notes.txt"), "my notes");
    // Opening a pipe for reading normally blocks until somebody writes to it, so the model has to
    // turn this one down by its kind, without reading it.
    const auto pipe = scratchFile ("pipe.xlvpreset");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto link = scratchFile ("link.xlvpreset");
    ASSERT_TRUE (notes.createSymbolicLink (link, true));
    // Taken after the set-up and compared at the end, so a renamed or leftover temporary file
    // would show as well.
    const auto before = Sandbox::getScratchFolder().findChildFiles (juce::File::findFilesAndDirectories, true);
    const auto current = model.currentPresetFile;

    for (const auto& file : { notes, pipe, link })
    {
        SCOPED_TRACE (file.getFileName());
        restore (processor, toStateBlock ("<test_state><PARAM id='additional_data' preset_path='"
                                          + file.getFullPathName() + "'/></test_state>"));
        EXPECT_EQ (model.currentPresetFile, current);

        // As if it had been swapped in since.
        model.currentPresetFile = file;
        EXPECT_FALSE (model.overwriteCurrentPreset());
        EXPECT_FALSE (model.renameCurrentPreset ("Renamed"));
        model.currentPresetFile = current;
    }

    EXPECT_EQ (notes.loadFileAsString(), "my notes");
    EXPECT_TRUE (link.isSymbolicLink() && link.getLinkedTarget() == notes);

    struct stat status
    {
    };
    EXPECT_TRUE (stat (pipe.getFullPathName().toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode));
    EXPECT_EQ (Sandbox::getScratchFolder().findChildFiles (juce::File::findFilesAndDirectories, true), before);
}

TEST_F (PresetModel, ALinkToAPresetIsOneOfItsPresets)
{
    const auto preset = writePreset ("A", 10);
    const auto link = scratchFile ("link.xlvpreset");
    ASSERT_TRUE (preset.createSymbolicLink (link, true));

    restore (processor, toStateBlock ("<test_state><PARAM id='additional_data' preset_path='" + link.getFullPathName()
                                      + "'/></test_state>"));
    // The link itself stays the current file and is not replaced by its target. The session holds
    // no level, so the default 50 is what gets written over the 10.
    EXPECT_EQ (model.currentPresetFile, link);
    EXPECT_TRUE (model.overwriteCurrentPreset());
    EXPECT_EQ (getStoredLevel (link), 50);
}

TEST_F (PresetModel, TheFactoryMarkNeverPassesToAUsersPreset)
{
    EXPECT_FALSE (model.isFactoryPreset (writePreset ("second", 0, "author='me' type='factory'")));
    const auto copy = scratchFile ("copy.xlvpreset");

    // The value of the first root attribute decides, whatever its name: kind='factory' in front is
    // a mark, while type='factory' behind author='me' above is not. A saved copy keeps no root
    // attributes at all.
    for (const auto* attributes : { "type='factory'", "kind='factory' type='pad' bank='factory'" })
    {
        const auto factory = writePreset ("factory", 10, attributes);
        EXPECT_TRUE (model.isFactoryPreset (factory));

        model.loadPreset (factory, true);
        ASSERT_TRUE (model.savePresetAs (copy));
        EXPECT_EQ (XLV::XmlFile::readTree (copy).getNumProperties(), 0) << attributes;
    }

    // A session from elsewhere brings the mark, but no preset that could be found here.
    model.loadPreset (copy, true);
    restore (processor, toStateBlock ("<test_state type='factory'/>"));
    ASSERT_TRUE (model.overwriteCurrentPreset());
    EXPECT_FALSE (model.isFactoryPreset (copy));
}

TEST_F (PresetModel, RenamingKeepsUnsavedEditsAndStaysInTheFolder)
{
    const auto old = loadAndEdit ("A");
    // Joined as text because juce::File takes a leading ~ for a home folder, and getChildFile
    // would leave the scratch folder. The model has to avoid the same trap with this name.
    const juce::File renamed (Sandbox::getScratchFolder().getFullPathName() + "/~root.xlvpreset");

    ASSERT_TRUE (model.renameCurrentPreset ("~root"));
    EXPECT_FALSE (old.exists());
    EXPECT_EQ (getStoredLevel (renamed), 10);
    EXPECT_EQ (getValue (processor, level), 20);
    EXPECT_TRUE (model.modified);
    EXPECT_THAT (announced, ElementsAre (renamed));

    TestProcessor nextSession;
    restore (nextSession, save (processor));
    EXPECT_EQ (nextSession.presetModel->currentPresetFile, renamed);
}

TEST_F (PresetModel, RefusesToRenameToAnEmptyTakenOrUnsafeName)
{
    const auto other = writePreset ("B", 90);
    const auto file = loadAndEdit ("A");

    for (const auto* name : { "", " ", "B", "../A", ".." })
        EXPECT_FALSE (model.renameCurrentPreset (name)) << name;

    // The preset's own name is not a taken one: the call succeeds, but changes and announces
    // nothing.
    EXPECT_TRUE (model.renameCurrentPreset ("A"));
    EXPECT_EQ (getStoredLevel (file), 10);
    EXPECT_EQ (getStoredLevel (other), 90);
    EXPECT_TRUE (model.modified && model.isCurrentPreset (file) && announced.empty());
}

// Whatever stands at the new name is somebody's: even a link that leads nowhere may be put right later.
TEST_F (PresetModel, NeverRenamesOntoAnotherEntry)
{
    const auto file = loadAndEdit ("A");
    const auto notes = writeText (scratchFile ("notes.txt"), "my notes");
    const auto entryAt = [] (const char* name) { return scratchFile (juce::String (name) + ".xlvpreset"); };

    // The link's target does not exist, so a check that follows links would find the name free,
    // and a plain rename would then silently replace the link.
    ASSERT_TRUE (scratchFile ("gone.txt").createSymbolicLink (entryAt ("Dangling"), false));
    ASSERT_TRUE (notes.createSymbolicLink (entryAt ("Link"), false));
    ASSERT_TRUE (entryAt ("Folder").createDirectory());
    ASSERT_EQ (mkfifo (entryAt ("Pipe").getFullPathName().toRawUTF8(), 0600), 0);

    for (const auto* name : { "Dangling", "Link", "Folder", "Pipe" })
    {
        struct stat before
        {
        }, after {};
        // lstat looks at the entry itself and not at what a link leads to. The same inode and mode
        // afterwards mean that it was not replaced.
        ASSERT_EQ (lstat (entryAt (name).getFullPathName().toRawUTF8(), &before), 0);

        EXPECT_FALSE (model.renameCurrentPreset (name)) << name;
        ASSERT_EQ (lstat (entryAt (name).getFullPathName().toRawUTF8(), &after), 0) << name;
        EXPECT_TRUE (after.st_ino == before.st_ino && after.st_mode == before.st_mode) << name;
    }

    EXPECT_EQ (getStoredLevel (file), 10);
    EXPECT_EQ (notes.loadFileAsString(), "my notes");
    EXPECT_TRUE (model.modified && model.isCurrentPreset (file) && announced.empty());
}

TEST_F (PresetModel, CreatesAndListsUserBanks)
{
    EXPECT_TRUE (model.getUserBankNames().isEmpty());

    const auto user = model.getPresetsFolder().getChildFile ("User");
    EXPECT_EQ (model.getUserBankFolder ("~").getParentDirectory(), user);
    EXPECT_EQ (model.getUserBankFolder (".."), juce::File());
    // Pads counts as a bank, but neither the folder inside it nor the loose file does. The name ~
    // is listed too, because asking for its folder above was enough to create it.
    model.getUserBankFolder ("Pads").getChildFile ("Deeper").createDirectory();
    writeText (user.getChildFile ("loose.xlvpreset"), "");

    auto names = model.getUserBankNames();
    names.sort (false);
    EXPECT_EQ (names.joinIntoString (","), "Pads,~");
}
} // namespace

/*
 * Runs the editor over a copy of the installed presets and checks what saving does to names and
 * files. The fixture copies the presets, loads one and only then opens the editor, and the tests
 * compare the preset bar, the model and the folder.
 */
#include "tests/gui/framework/presets/Typing.h"
#include "tests/gui/product/editor/EditorTest.h"
#include "tests/support/DialogScript.h"

namespace
{
/** An editor over the presets that the product installs, on the factory preset that a new instance starts on. */
class ProductPresets : public EditorTest
{
protected:
    // The processor already exists before the presets are copied, so the starting preset has to be
    // loaded here by hand.
    void SetUp() override
    {
        ASSERT_TRUE (juce::File (PRESETS_FOLDER).copyDirectoryTo (presets));
        processor->presetModel->loadPreset (flourish, true);
        open();
    }

    juce::VelmorisPresetMenuComponent& bar() const
    {
        return *findAt<juce::VelmorisPresetMenuComponent> (presetName).at (0);
    }

    static constexpr spot::Point presetName { 450, 50 };

    /** Each preset file with a hash of its contents. */
    std::map<std::string, juce::int64> listPresets() const
    {
        std::map<std::string, juce::int64> files;

        for (const auto& file : presets.findChildFiles (juce::File::findFiles, true))
            files[file.getRelativePathFrom (presets).toStdString()] = file.loadFileAsString().hashCode64();

        return files;
    }

    // Initialised in this order, after the base class has made the processor: the second path is
    // built from the first.
    const juce::File presets = processor->presetModel->getPresetsFolder();
    const juce::File flourish = presets.getChildFile ("Factory/[SEQ] Flourish.velmoris");
};

TEST_F (ProductPresets, AFactoryPresetKeepsItsNameAndItsFile)
{
    const auto before = listPresets();

    // One preset from the Factory folder and one that lies beside it, as both must refuse a new
    // name.
    for (const auto& shipped : { flourish, presets.getChildFile ("Init.velmoris") })
    {
        const auto shippedName = shipped.getFileNameWithoutExtension();
        processor->presetModel->loadPreset (shipped, true);
        ASSERT_TRUE (test::waitUntil ([&] { return bar().nameLabel.getText() == shippedName; }));

        test::typeName (bar().nameLabel, "My Flourish");
        test::pressReturn();

        test::DialogScript script;
        script.answerAlert ("Save preset", "An error occured while saving your preset", "OK");
        script.finish();

        EXPECT_EQ (bar().nameLabel.getText(), shippedName);
        EXPECT_EQ (processor->presetModel->currentPresetFile, shipped);
    }

    // The keys are relative paths and the values content hashes, so a file added, removed, renamed
    // or altered would show.
    EXPECT_EQ (listPresets(), before);

    close();
    const VelmorisDrovanelAudioProcessor nextStart;
    // Init was loaded last, so the new processor does not simply resume the latest preset.
    EXPECT_EQ (nextStart.presetModel->currentPresetFile, flourish);
}

TEST_F (ProductPresets, TheNameTypedAsSoonAsTheNewPresetDialogOpensIsTheNameSaved)
{
    test::DialogScript script;
    script.chooseItem ({ "Save as new preset..." }).then (test::typeAtOnce ("Typed", "SAVE"));
    test::click (*bar().saveButton);
    script.finish();

    const auto saved = presets.getChildFile ("User/Bank 1/Typed.velmoris");
    EXPECT_TRUE (processor->presetModel->isValidPresetFile (saved));
    // Catches a save under this name in place of the typed one.
    EXPECT_FALSE (presets.getChildFile ("User/Bank 1/New Preset.velmoris").exists());
    EXPECT_EQ (bar().nameLabel.getText(), "Typed");
}
} // namespace

/*
 * Sets up a small tree of preset files with Mine as the current one, and gives the tests ways to
 * add, load, edit, read and compare presets. Each preset has a level of its own, so one number
 * read from the processor or a file tells which preset is there.
 */
#include "tests/gui/framework/presets/PresetsFixture.h"

namespace test
{
PresetsFixture::PresetsFixture (const juce::String& extension)
{
    constexpr auto factoryMark = "type='factory'";

    // Comes first because preset() builds each file name from this extension.
    model.presetExtension = extension;
    addPreset ("Default", 10);
    addPreset ("Factory/_01 Pads/Wide", 20, factoryMark);
    addPreset ("Factory/Echo 2", 21, factoryMark);
    addPreset ("Factory/Echo 10", 22, factoryMark);
    addPreset ("User/Live/Mine", 30);
    addPreset ("User/Live/Other", 31);
    load ("User/Live/Mine");
}

juce::File PresetsFixture::preset (const juce::String& path) const
{
    // The extension is appended, not replaced, so a dot in a name such as "v1.2" survives.
    return folder.getChildFile (path + "." + model.presetExtension);
}

juce::File PresetsFixture::addPreset (const juce::String& path, int level, const juce::String& rootAttributes) const
{
    const auto file = preset (path);
    // Also creates missing parent folders, so a new bank needs no preparation.
    file.create();
    file.replaceWithText ("<test_state " + rootAttributes + "><PARAM id='level' value='" + juce::String (level)
                          + "'/></test_state>");
    return file;
}

void PresetsFixture::load (const juce::String& path)
{
    model.loadPreset (preset (path), true);
}

void PresetsFixture::edit()
{
    setValue (processor, TestProcessor::levelId, editedLevel);
}

int PresetsFixture::getLevel() const
{
    return juce::roundToInt (getValue (processor, TestProcessor::levelId));
}

int PresetsFixture::readLevel (const juce::File& file)
{
    const auto xml = juce::parseXML (file);
    // A missing or unparsable file gives -1, which no preset here uses as a level.
    return xml != nullptr ? xml->getChildByAttribute ("id", TestProcessor::levelId)->getIntAttribute ("value") : -1;
}

PresetsFixture::Snapshot PresetsFixture::takeSnapshot() const
{
    Snapshot snapshot;

    // Folders are included, so one left empty by a failed save changes the snapshot.
    for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        snapshot[file.getRelativePathFrom (folder).toStdString()] = file.loadFileAsString().toStdString();

    return snapshot;
}

void PresetsFixture::expectSaveError (DialogScript& script)
{
    script.answerAlert ("Save preset", "An error occured while saving your preset", "OK");
}

std::function<void (juce::AlertWindow&)> PresetsFixture::enter (const juce::String& bank, const juce::String& name)
{
    // Copies both names, as the dialog opens after the caller's strings may be gone.
    return [=] (juce::AlertWindow& dialog)
    {
        dialog.getComboBoxComponent ("bank_name")->setText (bank);

        // The import dialog is filled in through this too and asks for a bank alone.
        if (auto* editor = dialog.getTextEditor ("preset_name"))
            editor->setText (name);
    };
}
} // namespace test

// The editor's menu, and the file dialogs behind its "Live" and "MIDI" sections.

#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"

using Browser = juce::FileBrowserComponent;

// Fills the editor menu from the flags as they stand now, so a flag changed later shows only after
// another call. The actions capture this editor, so a copy of the menu must not run them once the
// editor is gone.
void XLVAudioProcessorEditorBase::buildEditorMenu()
{
    auto& menu = *editorMenu;
    // Without this a second call would append the sections again.
    menu.clear();

    if (showPresetsInMenu)
    {
        menu.addSectionHeader ("Presets");
        menu.addItem ("Load preset...", [this] { frameworkPresetMenu.loadPresetWithChooser(); });
        menu.addItem ("Delete current preset...", [this] { frameworkPresetMenu.deleteCurrentPreset(); });
        menu.addItem ("Import presets from folder...", [this] { frameworkPresetMenu.importPresetsFromFolder(); });
        menu.addItem ("Open preset folder", [this] { frameworkPresetMenu.openPresetFolder(); });
    }

    // The Live actions dereference liveModel unchecked, so it must be set whenever this flag is.
    if (frameworkProcessor.liveSetsEnabled)
    {
        menu.addSectionHeader ("Live");
        menu.addItem ("Load Live Set...", [this] { loadLiveSetWithChooser(); });
        menu.addItem ("Save Live Set...", [this] { saveLiveSetWithChooser(); });
        menu.addItem ("Clear Current Live Set", [this] { clearLiveSet(); });
    }

    if (frameworkProcessor.midiMappingsEnabled)
    {
        menu.addSectionHeader ("MIDI");
        menu.addItem ("Load MIDI Mappings...", [this] { loadMidiMappingsWithChooser(); });
        menu.addItem ("Save MIDI Mappings...", [this] { saveMidiMappingsWithChooser(); });
    }
}

void XLVAudioProcessorEditorBase::loadLiveSetWithChooser()
{
    loadWithChooser (*frameworkProcessor.liveModel, "Load Live Set");
}

void XLVAudioProcessorEditorBase::saveLiveSetWithChooser()
{
    saveWithChooser (*frameworkProcessor.liveModel, "Save Live Set");
}

void XLVAudioProcessorEditorBase::clearLiveSet()
{
    // Empties only the preset of each scene; the groups and scenes stay, and no file is written
    // here.
    for (auto& group : frameworkProcessor.liveModel->groups)
        for (auto& scene : group.scenes)
            scene.preset = juce::File();
}

void XLVAudioProcessorEditorBase::loadMidiMappingsWithChooser()
{
    loadWithChooser (*frameworkProcessor.midiMappingModel, "Load MIDI Mappings");
}

void XLVAudioProcessorEditorBase::saveMidiMappingsWithChooser()
{
    saveWithChooser (*frameworkProcessor.midiMappingModel, "Save MIDI Mappings");
}

void XLVAudioProcessorEditorBase::loadWithChooser (XLV::UserFileModel& model, const juce::String& title)
{
    // An empty File means that nothing was picked, and the model then stays as it is.
    if (const auto file = chooseFile (model, title, Browser::openMode); file != juce::File())
        model.loadFromFile (file);
}

void XLVAudioProcessorEditorBase::saveWithChooser (XLV::UserFileModel& model, const juce::String& title)
{
    const auto file = chooseFile (model, title, Browser::saveMode | Browser::warnAboutOverwriting);

    // The file is read back only after a successful write; loading first would fetch its old
    // content.
    if (file != juce::File() && model.writeToFile (file))
        model.loadFromFile (file);
}

juce::File XLVAudioProcessorEditorBase::chooseFile (const XLV::UserFileModel& model, const juce::String& title,
                                                    int modeFlags)
{
    const auto folder = model.getFolder();
    // Gives the dialog a folder to open in. The result is ignored, so the dialog follows even
    // after a failure.
    folder.createDirectory();

    // With no choice the list is empty and getFirst gives a default File, which both callers test
    // for.
    return modalRunner.chooseFiles (title, folder, model.getFileWildcard(), modeFlags | Browser::canSelectFiles)
        .getFirst();
}

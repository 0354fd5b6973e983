#pragma once

#include "gui/framework/looks/PopupMenuLookAndFeel.h"
#include "gui/framework/presets/PresetBrowserBase.h"
#include "gui/framework/presets/PresetSelectionComponent.h"
#include "processor/framework/PreseteableProcessor.h"
#include "processor/framework/XLVMidiMapping.h"

namespace juce
{
/** The framework's general preset browser: a selection strip, a menu of commands above up to four banks, and the
    dialogs behind those commands. Its dialogs deal in ".xlvpreset" files whatever extension the model uses. Message
    thread only.
*/
class PresetMenuComponent : public PresetBrowserBase
{
public:
    enum CommandItemId
    {
        overwriteItemId = 1000,
        saveAsNewItemId,
        openFolderItemId,
        importItemId,
        exportItemId,
        resetItemId
    };

    PresetMenuComponent (PreseteableProcessor* processorToUse, PresetManagerModel* model);

    virtual void setMenuColours (Colour highlightColour, Colour backgroundColour);

    void showPresetMenu();

    void exportCurrentPreset();
    void importPresetFiles();
    void importPresetsFromFolder();
    void showImportDialog (StringArray paths);
    void deleteCurrentPreset();
    void openPresetFolder();
    void showNewPresetDialog();
    void overwriteCurrentPreset();

    void resized() override;

    /** Receives a mapping that loads the current preset, when the user asks to learn one. */
    std::function<void (XLVMidiMapping)> onMidiLearn;

    /** May change a preset's XML just before this component writes it. */
    std::function<void (XmlElement*)> onPresetXmlWrite;

    bool midiLearnMenuEnabled = true;
    bool useDefaultLookAndFeel = false;
    bool naturalSortOrder = true;
    bool showSaveItems = false;
    bool showFileItems = false;
    bool showFactoryBank = true;
    bool showCommunityBank = true;
    bool showCollaboratorsBank = false;

    /** Overwrites here instead of through the model, so that `onPresetXmlWrite` has its say. */
    bool writeOverwriteDirectly = false;

    Image presetItemImage;

    PreseteableProcessor* const processor;
    XLV::PopupMenuLookAndFeel menuLookAndFeel, comboLookAndFeel, alertLookAndFeel;
    PresetSelectionComponent selectionStrip;

private:
    void createChildren();
    void addCommandItems (PopupMenu& menu) const;
    void onPresetLabelClicked (const MouseEvent& event);
    void showPresetLabelMenu (const String& header, const XLVMidiMapping& mapping);
    LookAndFeel* unlessDefault (LookAndFeel& own) const { return useDefaultLookAndFeel ? nullptr : &own; }

    bool confirm (const String& title, const String& question);
    void importInto (const String& bankName, const StringArray& paths);
    bool writeXml (XmlElement& xml, const File& file) const;
    bool overwriteDirectly();

    void presetChanged (File presetFile) override;
    void fillPresetMenu (XLV::PresetList& list, PopupMenu& menu) override;
    String getPresetExtension() const override { return PresetManagerModel::frameworkExtension; }
    bool confirmOverwriteExisting() override;
    void writePresetFile (const File& file) override;
    Label& getNameLabel() override { return selectionStrip.nameLabel; }
    void showName (const String& name) override { selectionStrip.setPresetName (name); }
    void showNameStyle (bool hasUnsavedChanges) override;
    XLV::ModalRunner& getModalRunner() override { return modalRunner; }

    XLV::ModalRunner modalRunner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetMenuComponent)
};
} // namespace juce

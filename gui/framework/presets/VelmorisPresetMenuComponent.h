#pragma once

#include "gui/framework/presets/PresetBrowserBase.h"
#include "gui/framework/widgets/XLVImageButton.h"

namespace juce
{
/** The preset bar: the current preset's name, which opens a menu of all presets, and buttons to step, save and load.
    The owner gives the buttons their images and adds those that it shows; a subclass lays them out. Message thread
    only.
*/
class VelmorisPresetMenuComponent : public PresetBrowserBase, private Button::Listener, private Label::Listener
{
public:
    explicit VelmorisPresetMenuComponent (PresetManagerModel* model);

    void overwriteCurrentPreset();
    void showNewPresetDialog();

    void mouseDown (const MouseEvent& event) override;

    Label nameLabel;
    std::unique_ptr<XLVImageButton> loadButton, saveButton, previousButton, nextButton;

    /** The second shows that a preset which can be overwritten has unsaved changes. */
    Font normalFont, modifiedFont;

private:
    void createChildren();
    void showSaveMenu();
    bool confirmOverwrite (const String& question);

    void buttonClicked (Button* button) override;
    void labelTextChanged (Label*) override {}
    void editorShown (Label*, TextEditor& editor) override;
    void editorHidden (Label*, TextEditor& editor) override;

    void fillPresetMenu (XLV::PresetList& list, PopupMenu& menu) override;
    String getPresetExtension() const override { return presetModel->presetExtension; }
    bool confirmOverwriteExisting() override;
    void writePresetFile (const File& file) override;
    Label& getNameLabel() override { return nameLabel; }
    void showName (const String& name) override;
    void showNameStyle (bool hasUnsavedChanges) override;
    XLV::ModalRunner& getModalRunner() override { return modalRunner; }

    XLV::ModalRunner modalRunner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorisPresetMenuComponent)
};
} // namespace juce

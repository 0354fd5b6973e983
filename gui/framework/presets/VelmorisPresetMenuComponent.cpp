/*
 * Connects the preset bar's label and buttons to the preset handling inherited from
 * PresetBrowserBase. A press on the name opens the preset menu, a double click edits the name, and
 * the buttons step, load or open the save menu. Both ways of saving go through blocking dialogs
 * run by modalRunner, and the model's result is then passed to finishOverwrite or finishSave.
 */
#include "gui/framework/presets/VelmorisPresetMenuComponent.h"

namespace juce
{
namespace
{
constexpr int presetMenuMinimumWidth = 175;
constexpr int saveMenuMinimumWidth = 195;
} // namespace

VelmorisPresetMenuComponent::VelmorisPresetMenuComponent (PresetManagerModel* model) : PresetBrowserBase (model)
{
    // These steps run here and not in the base's constructor, where virtual calls would not yet
    // reach this class's overrides and the label would not exist.
    createChildren();
    buildPresetMenu();
    startFollowingModel();
}

void VelmorisPresetMenuComponent::createChildren()
{
    for (auto* button : { &loadButton, &saveButton, &previousButton, &nextButton })
    {
        *button = std::make_unique<XLVImageButton>();
        (*button)->addListener (this);
    }

    // Only a double click starts an edit, which leaves the single press free to open the menu.
    // Losing the focus discards the edit.
    nameLabel.setEditable (false, true, true);
    nameLabel.setJustificationType (Justification::left);
    nameLabel.setColour (Label::backgroundColourId, Colours::transparentBlack);
    nameLabel.setColour (Label::outlineColourId, Colours::transparentBlack);
    nameLabel.setColour (Label::outlineWhenEditingColourId, Colours::transparentBlack);
    nameLabel.addListener (this);
    nameLabel.addMouseListener (this, true);
    addAndMakeVisible (nameLabel);
}

void VelmorisPresetMenuComponent::fillPresetMenu (XLV::PresetList& list, PopupMenu& menu)
{
    list.reset ({});
    list.addDefaultPreset (menu);
    list.addBank (XLV::PresetList::factoryBank, menu);
    list.addBank (XLV::PresetList::userBank, menu);
}

//==============================================================================
void VelmorisPresetMenuComponent::mouseDown (const MouseEvent& event)
{
    // Presses inside the label's open text editor are also reported here. Without this check,
    // placing the caret would open the menu.
    if (event.eventComponent == &nameLabel)
        choosePreset (nameLabel, presetMenuMinimumWidth);
}

void VelmorisPresetMenuComponent::buttonClicked (Button* button)
{
    if (button == saveButton.get())
        showSaveMenu();
    else if (button == loadButton.get())
        loadPresetWithChooser();
    else if (button == previousButton.get())
        loadPreviousPreset();
    else if (button == nextButton.get())
        loadNextPreset();
}

void VelmorisPresetMenuComponent::editorShown (Label*, TextEditor& editor)
{
    // Keeps the name where the label drew it; an editor would start it at the top.
    editor.setBorder (nameLabel.getBorderSize());
    // A text editor adds indents of its own inside its border, which would shift the name even
    // with the label's border size.
    editor.setIndents (0, 0);
    editor.setJustification (Justification::centredLeft);
}

void VelmorisPresetMenuComponent::editorHidden (Label*, TextEditor& editor)
{
    // The rename comes first, so that the text written back below is whatever name the label holds
    // after it.
    renameCurrentPreset (editor.getText());

    // The label may yet copy the editor's text over the real name.
    editor.setText (nameLabel.getText(), false);
}

void VelmorisPresetMenuComponent::showName (const String& name)
{
    nameLabel.setText (name, dontSendNotification);
}

void VelmorisPresetMenuComponent::showNameStyle (bool hasUnsavedChanges)
{
    nameLabel.setFont (hasUnsavedChanges ? modifiedFont : normalFont);
}

//==============================================================================
void VelmorisPresetMenuComponent::showSaveMenu()
{
    PopupMenu menu;

    // With a factory preset current, saving as a new preset is the only item.
    if (! isFactoryPresetCurrent())
        menu.addItem ("Overwrite current preset", [this] { overwriteCurrentPreset(); });

    menu.addItem ("Save as new preset...", [this] { showNewPresetDialog(); });

    // The returned id is ignored because each item carries its own action. Those actions capture
    // this, and modalRunner wraps them so that one arriving after its destruction does nothing.
    modalRunner.showMenu (
        std::move (menu),
        PopupMenu::Options().withTargetComponent (*saveButton).withMinimumWidth (saveMenuMinimumWidth));
}

void VelmorisPresetMenuComponent::overwriteCurrentPreset()
{
    // The host may close the editor while the question is open, so nothing of this object may be
    // touched after a negative answer.
    if (confirmOverwrite ("Are you sure you want to overwrite current preset?"))
        finishOverwrite (presetModel->overwriteCurrentPreset());
}

void VelmorisPresetMenuComponent::showNewPresetDialog()
{
    const auto answers = ask ({ .title = "NEW PRESET",
                                .bankLabel = "bank",
                                .presetLabel = "preset",
                                .declineText = "CANCEL",
                                .acceptText = "SAVE" });

    // The same rule applies here: without answers, return without using any member.
    if (answers.has_value())
        saveNewPreset (answers->bankName, answers->presetName);
}

bool VelmorisPresetMenuComponent::confirmOverwriteExisting()
{
    return confirmOverwrite ("Are you sure you want to overwrite existing preset?");
}

bool VelmorisPresetMenuComponent::confirmOverwrite (const String& question)
{
    // The question has no fields to fill in, so only the presence of a result matters: present
    // means YES.
    return ask ({ .title = "OVERWRITE PRESET", .message = question, .declineText = "NO", .acceptText = "YES" })
        .has_value();
}

void VelmorisPresetMenuComponent::writePresetFile (const File& file)
{
    // The model saves first, as an argument of the call, so finishSave receives the outcome along
    // with the file it concerns.
    finishSave (file, presetModel->savePresetAs (file));
}
} // namespace juce

/*
 * Joins the selection strip, the preset menu and their colours into a working browser. A left
 * press on the label leads to showPresetMenu, where the base class builds and shows the menu,
 * loads a chosen preset and returns the id, and a command's id is then dispatched to its method.
 * The arrows and an edited name go straight to the base class. The look-and-feels are coloured
 * once in setMenuColours, and unlessDefault decides at each use whether they apply.
 */
#include "gui/framework/presets/PresetMenuComponent.h"

namespace juce
{
namespace
{
constexpr XLV::PresetList::Bank collaboratorsBank { "XLV Collaborators", "XLV Collaborators" };
constexpr XLV::PresetList::Bank communityBank { "XLV Community", "XLV Community Presets" };

constexpr int menuMinimumWidth = 195;
// Out of 255, so the menu's background is about 86% opaque.
constexpr uint8 menuAlpha = 220;
constexpr double menuFontShareOfWidth = 0.05;
constexpr double marginShareOfWidth = 0.007;
} // namespace

PresetMenuComponent::PresetMenuComponent (PreseteableProcessor* processorToUse, PresetManagerModel* model)
    : PresetBrowserBase (model), processor (processorToUse)
{
    // The strip's callbacks are in place before startFollowingModel shows the first preset in it.
    createChildren();
    setDebugColour (Colours::cadetblue);
    startFollowingModel();
}

void PresetMenuComponent::createChildren()
{
    // Capturing this is sound because the strip is a member and goes when this component does.
    selectionStrip.onPreviousClicked = [this] { loadPreviousPreset(); };
    selectionStrip.onNextClicked = [this] { loadNextPreset(); };
    selectionStrip.onLabelMouseDown = [this] (const MouseEvent& event) { onPresetLabelClicked (event); };
    selectionStrip.onNameEntered = [this] (const String& name) { renameCurrentPreset (name); };
    addAndMakeVisible (selectionStrip);
}

void PresetMenuComponent::resized()
{
    // Both sizes follow the width alone: at 400 pixels the menu font is 20 high, and the margin is
    // 2.8, cut to 2.
    menuLookAndFeel.popupMenuFontHeight = (float) (getWidth() * menuFontShareOfWidth);
    selectionStrip.setBounds (getLocalBounds().reduced ((int) (getWidth() * marginShareOfWidth)));
}

void PresetMenuComponent::setMenuColours (Colour highlightColour, Colour backgroundColour)
{
    selectionStrip.arrowLookAndFeel.setColour (TextButton::buttonColourId, backgroundColour);
    selectionStrip.nameLabel.setColour (Label::backgroundColourId, backgroundColour);

    menuLookAndFeel.setColour (PopupMenu::backgroundColourId, backgroundColour.withAlpha (menuAlpha));
    menuLookAndFeel.setColour (PopupMenu::highlightedBackgroundColourId, highlightColour);

    // These colours are for the bank box inside the new preset dialog and the list it drops down,
    // which keeps an opaque background unlike the main menu.
    comboLookAndFeel.setColour (ComboBox::backgroundColourId, highlightColour);
    comboLookAndFeel.setColour (ComboBox::buttonColourId, highlightColour);
    comboLookAndFeel.setColour (PopupMenu::backgroundColourId, backgroundColour);
    comboLookAndFeel.setColour (PopupMenu::highlightedBackgroundColourId, highlightColour);

    alertLookAndFeel.setColour (AlertWindow::backgroundColourId, backgroundColour);
    alertLookAndFeel.setColour (AlertWindow::outlineColourId, Colours::white);
    alertLookAndFeel.setColour (AlertWindow::textColourId, Colours::white);
    alertLookAndFeel.setColour (TextEditor::backgroundColourId, highlightColour);
    alertLookAndFeel.setColour (TextEditor::outlineColourId, PresetSelectionComponent::fieldOutlineColour);
    alertLookAndFeel.setColour (TextButton::buttonColourId, backgroundColour);
}

//==============================================================================
void PresetMenuComponent::presetChanged (File presetFile)
{
    PresetBrowserBase::presetChanged (presetFile);

    // Every editor holds one of these, shown or not, so the banks are read again only when someone needs them.
    listIsStale = true;
}

void PresetMenuComponent::showNameStyle (bool hasUnsavedChanges)
{
    auto& label = selectionStrip.nameLabel;
    // Starting from the label's own font keeps its typeface and height and changes only the style.
    label.setFont (label.getFont().withStyle (hasUnsavedChanges ? Font::italic : Font::plain));
}

//==============================================================================
void PresetMenuComponent::fillPresetMenu (XLV::PresetList& list, PopupMenu& menu)
{
    addCommandItems (menu);

    // Comes before any preset is added, as it clears the list and sets the ids to pass over. The
    // end of a range is exclusive, hence the + 1. A new command has to be declared between
    // overwriteItemId and resetItemId, or a preset could be given its id.
    list.reset ({ .naturalSortOrder = naturalSortOrder,
                  .itemImage = presetItemImage,
                  .reservedIds = { overwriteItemId, resetItemId + 1 } });
    list.addDefaultPreset (menu);
    // The flags only hide a sub-menu: the arrows still pass through a hidden bank. They run from
    // the default preset through the factory, collaborators, community and user banks, in the
    // order of these calls.
    list.addBank (XLV::PresetList::factoryBank, menu, showFactoryBank);
    list.addBank (collaboratorsBank, menu, showCollaboratorsBank);
    list.addBank (communityBank, menu, showCommunityBank);
    list.addBank (XLV::PresetList::userBank, menu);
}

void PresetMenuComponent::addCommandItems (PopupMenu& menu) const
{
    menu.addItem (resetItemId, "Reset All Parameters");
    menu.addSeparator();

    if (showFileItems)
    {
        menu.addItem (importItemId, "Import presets...");
        menu.addItem (exportItemId, "Export current preset...");
        menu.addItem (openFolderItemId, "Open preset folder");
        menu.addSeparator();
    }

    if (showSaveItems)
    {
        // Tests the modified flag first, so the factory test runs only when its answer matters.
        // The state is current whenever the menu opens, because choosePreset builds the menu anew.
        menu.addItem (overwriteItemId, "Overwrite current preset", presetModel->modified && ! isFactoryPresetCurrent());
        menu.addItem (saveAsNewItemId, "Save as new preset...");
        menu.addSeparator();
    }
}

void PresetMenuComponent::onPresetLabelClicked (const MouseEvent& event)
{
    // The left button opens the menu even when MIDI learn is off; the flag concerns the right
    // button alone.
    if (event.mods.isLeftButtonDown())
    {
        showPresetMenu();
    }
    else if (event.mods.isRightButtonDown() && midiLearnMenuEnabled)
    {
        const File preset = presetModel->currentPresetFile;

        XLVMidiMapping mapping;
        mapping.type = XLVMidiMapping::presetType;
        // The mapping identifies the preset by its full path, while the header of the menu shows
        // just the file name.
        mapping.data1 = preset.getFullPathName();

        showPresetLabelMenu ("Preset: " + preset.getFileName(), mapping);
    }
}

void PresetMenuComponent::showPresetMenu()
{
    // A chosen preset is already loaded when its id comes back, so it falls to the default case.
    // So does the 0 returned after the editor has closed, which keeps the switch from touching a
    // member.
    switch (choosePreset (*this, menuMinimumWidth, unlessDefault (menuLookAndFeel)))
    {
        case overwriteItemId:
            return overwriteCurrentPreset();
        case saveAsNewItemId:
            return showNewPresetDialog();
        case openFolderItemId:
            return openPresetFolder();
        case importItemId:
            return importPresetFiles();
        case exportItemId:
            return exportCurrentPreset();
        case resetItemId:
            // Forced, so that the parameters are reset even when the default preset is the current
            // one and has been modified.
            return presetModel->loadPreset (presetModel->getDefaultPresetFile(), true);
        default:
            return;
    }
}

void PresetMenuComponent::showPresetLabelMenu (const String& header, const XLVMidiMapping& mapping)
{
    PopupMenu menu;
    menu.setLookAndFeel (unlessDefault (menuLookAndFeel));
    menu.addSectionHeader (header);
    menu.addSeparator();
    // The mapping is captured by value because the action must not depend on the caller's local
    // object. An unset onMidiLearn is allowed.
    menu.addItem ("MIDI learn...", [this, mapping] { NullCheckedInvocation::invoke (onMidiLearn, mapping); });

    modalRunner.showMenu (std::move (menu), PopupMenu::Options().withTargetComponent (this));
}
} // namespace juce

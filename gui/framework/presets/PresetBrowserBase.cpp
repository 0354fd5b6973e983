/*
 * Keeps a name field in step with the model's current preset, and carries out the loading,
 * stepping, saving and renaming behind it. News of another preset comes through presetChanged or
 * the polling timer, and both reach showPreset, which also drops the cached factory answer. Menu
 * contents, file writing and the name field itself come from the subclass through virtual methods.
 * Saving runs from saveNewPreset through the subclass's writePresetFile and is meant to end in
 * finishSave, which loads the written file.
 */
#include "gui/framework/presets/PresetBrowserBase.h"

#include "gui/framework/presets/ScopedUserBank.h"
#include "processor/framework/FileNames.h"

namespace juce
{
namespace
{
constexpr int refreshIntervalMs = 33;

/** The latest press of the mouse, even if a modal component kept it from its target. */
struct LastPress
{
    // Comparing numbers as well as times matters when a key closes the menu: both snapshots then
    // hold the same press, and its interval of zero would pass. With a timeout of 400 ms, presses
    // 7 and 8 made 150 ms apart match, while press 7 never matches itself.
    bool makesDoubleClickWith (const LastPress& first) const
    {
        return number != first.number && (time - first.time).inMilliseconds() < MouseEvent::getDoubleClickTimeout();
    }

    // The initialisers sample the desktop as the object is made, so the place of a declaration
    // decides which press it records.
    int number = Desktop::getInstance().getMouseButtonClickCounter();
    Time time = Desktop::getInstance().getMainMouseSource().getLastMouseDownTime();
    Point<int> screenPosition = Desktop::getInstance().getMainMouseSource().getLastMouseDownPosition().roundToInt();
};
} // namespace

PresetBrowserBase::PresetBrowserBase (PresetManagerModel* model) : presetModel (model), presetList (*model) {}

PresetBrowserBase::~PresetBrowserBase()
{
    presetModel->listeners.remove (this);
}

// The base constructor cannot do this, because showPreset calls virtual methods whose overrides do
// not exist until the subclass is under construction.
void PresetBrowserBase::startFollowingModel()
{
    presetModel->listeners.add (this);
    showPreset (presetModel->currentPresetFile);
    startTimer (refreshIntervalMs);
}

//==============================================================================
void PresetBrowserBase::buildPresetMenu()
{
    presetMenu.clear();
    fillPresetMenu (presetList, presetMenu);
    listIsStale = false;
}

int PresetBrowserBase::choosePreset (Component& target, int minimumWidth, LookAndFeel* menuLook)
{
    buildPresetMenu();

    // The copy takes the look-and-feel and is moved away, which leaves the stored menu as it was
    // built.
    auto menu = presetMenu;
    menu.setLookAndFeel (menuLook);

    const LastPress opening;
    const SafePointer<Component> self (this);
    const auto itemId = getModalRunner().showMenu (
        std::move (menu), PopupMenu::Options().withTargetComponent (target).withMinimumWidth (minimumWidth));

    if (self == nullptr)
        return 0;

    // The menu swallows the second click of a double click, unless that click lasts long enough for it to close.
    if (const LastPress closing; itemId == 0 && closing.makesDoubleClickWith (opening)
                                 && getNameLabel().getScreenBounds().contains (closing.screenPosition))
        getNameLabel().showEditor();

    // A command's id or 0 matches no listed preset, so nothing loads and the caller acts on the
    // returned id.
    presetList.loadItem (itemId);

    return itemId;
}

void PresetBrowserBase::loadPreviousPreset()
{
    step (-1);
}

void PresetBrowserBase::loadNextPreset()
{
    step (1);
}

void PresetBrowserBase::step (int distance)
{
    if (listIsStale)
        buildPresetMenu();

    presetList.step (distance);
}

void PresetBrowserBase::loadPresetWithChooser()
{
    const auto files = chooseFiles ("Load preset", getPresetPattern(),
                                    FileBrowserComponent::openMode | FileBrowserComponent::canSelectFiles);

    // The list is empty after a cancellation, and also when the editor closed meanwhile, so no
    // member is read then.
    if (! files.isEmpty())
        presetModel->loadPreset (files.getFirst(), false);
}

//==============================================================================
void PresetBrowserBase::saveNewPreset (const String& bankName, const String& presetName)
{
    if (! XLV::isPlainName (bankName) || ! XLV::isPlainName (presetName))
    {
        showSaveError();
        return;
    }

    // An empty name would give a file called by nothing but a dot and the extension.
    if (presetName.isEmpty())
        return;

    const XLV::ScopedUserBank bank (*presetModel, bankName);
    const auto file = bank.getFile (presetName + "." + getPresetExtension());

    if (! file.existsAsFile() || confirmOverwriteExisting())
        writePresetFile (file);
}

void PresetBrowserBase::finishSave (const File& file, bool wasWritten)
{
    if (! wasWritten)
    {
        showSaveError();
        return;
    }

    // Forced, or the current preset would stay marked as modified after being saved over its own file.
    presetModel->loadPreset (file, true);
    // Building after the load puts the tick on the saved preset and gives the arrows a list that
    // includes a new file.
    buildPresetMenu();
}

void PresetBrowserBase::finishOverwrite (bool wasWritten)
{
    // The cached answer came from the file's earlier contents, so the next refresh has to ask
    // again.
    shownPresetIsFactory.reset();
    refreshNameStyle();

    if (! wasWritten)
        showSaveError();
}

// If the host switched presets since the last timer tick, the typed name was meant for another
// file, hence the check that the shown preset is still current.
void PresetBrowserBase::renameCurrentPreset (const String& typedName)
{
    if (typedName == shownPreset.getFileNameWithoutExtension())
        return;

    // A factory preset's file is the bank's only copy, which a rename would take away from it.
    const auto wasRenamed = presetModel->isCurrentPreset (shownPreset) && ! isFactoryPresetCurrent()
                            && presetModel->renameCurrentPreset (typedName);

    // Runs after a refusal too, which puts the real name back in place of the typed one.
    showPreset (presetModel->currentPresetFile);

    if (! wasRenamed)
        showSaveError();
}

// Asks about the model's current preset, since the cached answer belongs to the shown one and can
// lag behind by a timer tick.
bool PresetBrowserBase::isFactoryPresetCurrent() const
{
    return presetModel->isFactoryPreset (presetModel->currentPresetFile);
}

//==============================================================================
void PresetBrowserBase::presetChanged (File presetFile)
{
    showPreset (presetFile);
}

void PresetBrowserBase::timerCallback()
{
    // A host that restores its state changes the current preset without telling the listeners.
    if (! presetModel->isCurrentPreset (shownPreset))
        showPreset (presetModel->currentPresetFile);
    else
        refreshNameStyle();
}

void PresetBrowserBase::showPreset (const File& file)
{
    // Set before the label changes: if closing the editor reports its text as a new name,
    // renameCurrentPreset finds it equal to this file's name and returns.
    shownPreset = file;
    shownPresetIsFactory.reset();

    const auto name = file.getFileNameWithoutExtension();

    // A new text closes the label's editor, and what was half typed there must not be taken for a rename.
    if (auto* editor = getNameLabel().getCurrentTextEditor())
        editor->setText (name, false);

    showName (name);
    refreshNameStyle();
}

void PresetBrowserBase::refreshNameStyle()
{
    const bool isModified = presetModel->modified;

    // The test waits until the preset is modified and then runs once, not at each of the roughly
    // 30 ticks a second.
    if (isModified && ! shownPresetIsFactory.has_value())
        shownPresetIsFactory = presetModel->isFactoryPreset (shownPreset);

    // An empty optional is not equal to false, so only a preset known not to be a factory one can
    // be marked.
    showNameStyle (isModified && shownPresetIsFactory == false);
}

//==============================================================================
std::optional<XLV::PresetDialog::Answers> PresetBrowserBase::ask (const XLV::PresetDialog& dialog)
{
    return dialog.run (getModalRunner(), *presetModel);
}

Array<File> PresetBrowserBase::chooseFiles (const String& title, const String& pattern, int chooserFlags)
{
    return getModalRunner().chooseFiles (title, presetModel->getPresetsFolder(), pattern, chooserFlags);
}

void PresetBrowserBase::showSaveError()
{
    getModalRunner().showMessage (MessageBoxIconType::WarningIcon, "Save preset",
                                  "An error occured while saving your preset");
}
} // namespace juce

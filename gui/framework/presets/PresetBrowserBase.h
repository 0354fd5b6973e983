#pragma once

#include "gui/framework/presets/PresetDialog.h"
#include "gui/framework/presets/PresetList.h"
#include "gui/framework/system/ModalRunner.h"
#include "gui/framework/widgets/XLVComponentBase.h"
#include "processor/framework/PresetManagerModel.h"

#include <optional>

namespace juce
{
/** What the preset browsers share: a name field that follows the model and renames the current preset, the list
    behind the menu and the arrows, and saving into a user bank. Message thread only.

    The editor may close while a menu or dialog blocks. That call then reports a cancellation, after which nothing
    here may be touched.
*/
class PresetBrowserBase : public XLVComponentBase, private PresetManagerModel::Listener, private Timer
{
public:
    ~PresetBrowserBase() override;

    /** Lists the folders as they are now, reading every preset in them. */
    void buildPresetMenu();

    void loadPreviousPreset();
    void loadNextPreset();
    void loadPresetWithChooser();

    /** Asks before it replaces a preset, and makes the saved one current. */
    void saveNewPreset (const String& bankName, const String& presetName);

    PresetManagerModel* const presetModel;

protected:
    explicit PresetBrowserBase (PresetManagerModel* model);

    /** For the end of the subclass's constructor, when its name field exists. */
    void startFollowingModel();

    void presetChanged (File presetFile) override;

    /** Blocks while the menu shows, loads a chosen preset, and returns the id of whatever was chosen or 0. */
    int choosePreset (Component& target, int minimumWidth, LookAndFeel* menuLook = nullptr);

    void renameCurrentPreset (const String& typedName);
    void finishSave (const File& file, bool wasWritten);
    void finishOverwrite (bool wasWritten);
    bool isFactoryPresetCurrent() const;

    std::optional<XLV::PresetDialog::Answers> ask (const XLV::PresetDialog& dialog);

    /** Blocks while a chooser shows the presets folder. The flags are `FileBrowserComponent`'s. */
    Array<File> chooseFiles (const String& title, const String& pattern, int chooserFlags);
    String getPresetPattern() const { return "*." + getPresetExtension(); }

    /** Until the next menu is built, a step builds one first. */
    bool listIsStale = true;

private:
    virtual void fillPresetMenu (XLV::PresetList& list, PopupMenu& menu) = 0;
    virtual String getPresetExtension() const = 0;
    virtual bool confirmOverwriteExisting() = 0;
    virtual void writePresetFile (const File& file) = 0;

    virtual Label& getNameLabel() = 0;
    virtual void showName (const String& name) = 0;
    virtual void showNameStyle (bool hasUnsavedChanges) = 0;

    /** The subclass owns the runner, so that the dialogs go before its look-and-feels do. */
    virtual XLV::ModalRunner& getModalRunner() = 0;

    void timerCallback() override;
    void showPreset (const File& file);
    void refreshNameStyle();
    void step (int distance);
    void showSaveError();

    XLV::PresetList presetList;
    PopupMenu presetMenu;
    File shownPreset;

    /** Remembered because the test parses the file. */
    std::optional<bool> shownPresetIsFactory;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserBase)
};
} // namespace juce

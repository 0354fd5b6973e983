/*
 * Carries out the menu's commands: saving, exporting, overwriting, importing and deleting presets,
 * each behind a dialog or a file chooser. Every question goes through ask or chooseFiles, whose
 * empty result means either a refusal or an editor that closed meanwhile, so the methods return on
 * it without using their members. New and exported presets meet in writePresetFile, and both kinds
 * of import meet in showImportDialog and then importInto. Only importInto asks repeatedly, and it
 * therefore watches for its own destruction.
 */
#include "gui/framework/presets/PresetMenuComponent.h"

#include "gui/framework/presets/PresetFiles.h"
#include "gui/framework/presets/ScopedUserBank.h"
#include "gui/framework/system/SystemOpener.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/XmlFile.h"

namespace juce
{
namespace
{
using Browser = FileBrowserComponent;

constexpr auto importTitle = "Import presets";
constexpr auto deleteTitle = "Delete preset";
// Also the title of the question about replacing an existing file, whether that arises from a
// save, an export or an import.
constexpr auto newPresetTitle = "New preset";

StringArray getPaths (const Array<File>& files)
{
    StringArray paths;

    for (const auto& file : files)
        paths.add (file.getFullPathName());

    return paths;
}
} // namespace

void PresetMenuComponent::showNewPresetDialog()
{
    // Designated initialisers have to follow the order in which PresetDialog declares its fields.
    const auto answers = ask ({ .title = newPresetTitle,
                                .bankLabel = "Bank",
                                .presetLabel = "Preset",
                                .declineText = "Cancel",
                                .acceptText = "Save",
                                .acceptKey = KeyPress (KeyPress::returnKey),
                                .lookAndFeel = unlessDefault (alertLookAndFeel),
                                .bankLookAndFeel = unlessDefault (comboLookAndFeel) });

    if (answers.has_value())
        saveNewPreset (answers->bankName, answers->presetName);
}

void PresetMenuComponent::exportCurrentPreset()
{
    const auto file = chooseFiles ("Export current preset", getPresetPattern(),
                                   Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting)
                          .getFirst();

    // A cancelled chooser gives an empty array, whose first element is a File without a path and
    // so without a name.
    if (file.getFileNameWithoutExtension().isEmpty())
        return;

    if (! file.existsAsFile() || confirmOverwriteExisting())
        writePresetFile (file);
}

// Because finishSave loads what was written, an exported preset becomes the current one too.
void PresetMenuComponent::writePresetFile (const File& file)
{
    const auto xml = processor->createPresetXml();
    // Done before writeXml, so that onPresetXmlWrite sees the XML in its final form and has the
    // last word.
    PresetManagerModel::makeUserPreset (*xml);
    finishSave (file, writeXml (*xml, file));
}

void PresetMenuComponent::overwriteCurrentPreset()
{
    const auto answers = ask ({ .title = "Overwrite Preset",
                                .message = "Are you sure you want to overwrite current preset?",
                                .declineText = "No",
                                .acceptText = "Yes",
                                .acceptKey = KeyPress (KeyPress::returnKey) });

    if (answers.has_value())
        finishOverwrite (writeOverwriteDirectly ? overwriteDirectly() : presetModel->overwriteCurrentPreset());
}

bool PresetMenuComponent::overwriteDirectly()
{
    const File file = presetModel->currentPresetFile;

    // The kind of file is tested first, so an unsuitable one is refused before any XML is made or
    // written.
    if (! presetModel->isPresetKindOfFile (file) || ! writeXml (*processor->createPresetXml(), file))
        return false;

    // Cleared only after a successful write, so a failed one leaves the preset marked as modified.
    presetModel->modified = false;
    return true;
}

bool PresetMenuComponent::writeXml (XmlElement& xml, const File& file) const
{
    NullCheckedInvocation::invoke (onPresetXmlWrite, &xml);
    return XLV::XmlFile::write (xml, file);
}

//==============================================================================
void PresetMenuComponent::importPresetFiles()
{
    const auto files = chooseFiles (importTitle, getPresetPattern(),
                                    Browser::openMode | Browser::canSelectFiles | Browser::canSelectMultipleItems);

    if (! files.isEmpty())
        showImportDialog (getPaths (files));
}

void PresetMenuComponent::importPresetsFromFolder()
{
    const auto folder = chooseFiles (importTitle, "*", Browser::openMode | Browser::canSelectDirectories).getFirst();

    // Also stops a cancelled chooser, since a File without a path does not exist.
    if (! folder.exists())
        return;

    if (const auto files = XLV::PresetFiles::findFilesBelow (folder, getPresetPattern()); ! files.isEmpty())
        showImportDialog (getPaths (files));
}

// The paths have to be absolute, as importInto makes a File from each.
void PresetMenuComponent::showImportDialog (StringArray paths)
{
    const auto answers =
        ask ({ .title = importTitle, .bankLabel = "Bank", .declineText = "Cancel", .acceptText = "Import" });

    if (answers.has_value() && XLV::isPlainName (answers->bankName))
        importInto (answers->bankName, paths);
}

void PresetMenuComponent::importInto (const String& bankName, const StringArray& paths)
{
    const SafePointer<Component> self (this);
    const XLV::ScopedUserBank bank (*presetModel, bankName);
    int numCopied = 0;

    for (const File source : paths)
    {
        // Sub-folders are flattened, as only the file name is kept. If A and B each hold
        // Lead.xlvpreset, both lead to one target, and the second brings up the overwrite question
        // once the first is copied.
        const auto target = bank.getFile (source.getFileName());

        // A file picked from the bank itself is its own target, so it is neither asked about,
        // copied nor counted.
        if (XLV::PresetFiles::areSameOnDisk (source, target))
            continue;

        const auto mayCopy = ! target.existsAsFile() || confirmOverwriteExisting();

        // "No" moves on to the next file, and the editor closing under the question looks just like it.
        if (self == nullptr)
            return;

        if (mayCopy && XLV::XmlFile::copy (source, target))
            ++numCopied;
    }

    // The copies are not in the list yet, so the next step with an arrow reads the folders again.
    listIsStale = true;
    modalRunner.showMessage (MessageBoxIconType::InfoIcon, importTitle, String (numCopied) + " preset/s imported");
}

//==============================================================================
void PresetMenuComponent::deleteCurrentPreset()
{
    if (isFactoryPresetCurrent())
    {
        modalRunner.showMessage (MessageBoxIconType::InfoIcon, deleteTitle, "You can't delete factory presets");
        return;
    }

    if (! confirm (deleteTitle, "Delete current preset?"))
        return;

    // Read only now, and tested again below, because the host may have switched presets while the
    // question was open.
    const File file = presetModel->currentPresetFile;

    // The deletion comes last in the condition, so it happens only after both tests pass, and the
    // default preset is loaded only if the file is really gone.
    if (! presetModel->isFactoryPreset (file) && presetModel->isValidPresetFile (file) && file.deleteFile())
        presetModel->loadPreset (presetModel->getDefaultPresetFile(), false);
}

void PresetMenuComponent::openPresetFolder()
{
    XLV::SystemOpener::revealFile (presetModel->getPresetsFolder());
}

bool PresetMenuComponent::confirmOverwriteExisting()
{
    return confirm (newPresetTitle, "Overwrite existing preset?");
}

// False can mean "No" or a destroyed editor, so a caller that goes on after false has to find out
// which.
bool PresetMenuComponent::confirm (const String& title, const String& question)
{
    return ask ({ .title = title,
                  .message = question,
                  .icon = MessageBoxIconType::QuestionIcon,
                  .declineText = "No",
                  .acceptText = "Yes",
                  .lookAndFeel = unlessDefault (alertLookAndFeel) })
        .has_value();
}
} // namespace juce

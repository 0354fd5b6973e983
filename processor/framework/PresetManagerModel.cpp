/*
 * Locates preset files, tracks the current one, and loads, writes and renames them. Loading is
 * left to the processor, which parses and applies the file; for writing, the processor supplies
 * the XML and the factory mark is adjusted here first. A successful load or rename ends in
 * `announce`, which calls the listeners before it replaces `currentPresetFile`.
 */
#include "processor/framework/PresetManagerModel.h"

#include "processor/framework/BoundedRead.h"
#include "processor/framework/FileEntries.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/SpecialFolders.h"
#include "processor/framework/XmlFile.h"

namespace juce
{
namespace
{
// Looks at the value of the first attribute alone, whatever its name. A root without attributes
// gives an empty string, hence no mark.
bool hasFactoryMark (const XmlElement& preset)
{
    return preset.getAttributeValue (0) == "factory";
}

void removeFactoryMark (XmlElement& preset)
{
    // Removing the first attribute moves the next one into its place, so the test is repeated:
    // with values "factory", "factory", "x", two attributes go.
    while (hasFactoryMark (preset))
        preset.removeAttribute (preset.getAttributeName (0));
}
} // namespace

PresetManagerModel::PresetManagerModel (PreseteableProcessor& owner, const String& company, const String& product)
    : productName (product), companyName (company), processor (&owner)
{
}

File PresetManagerModel::getPresetsFolder() const
{
    using namespace XLV::SpecialFolders;
    return XLV::getChildNamed (getProductFolder (Location::machineData, companyName, productName), "Presets");
}

File PresetManagerModel::getDefaultPresetFile() const
{
    return XLV::getChildNamed (getPresetsFolder(), defaultPresetName + "." + presetExtension);
}

StringArray PresetManagerModel::getUserBankNames() const
{
    const auto userFolder = XLV::getChildNamed (getPresetsFolder(), userFolderName);
    StringArray names;

    if (userFolder.isDirectory())
        for (const auto& bank : userFolder.findChildFiles (File::findDirectories, false))
            names.add (bank.getFileName());

    return names;
}

File PresetManagerModel::getUserBankFolder (const String& bankName) const
{
    const auto bank = XLV::getChildNamed (XLV::getChildNamed (getPresetsFolder(), userFolderName), bankName);

    if (bank != File())
        bank.createDirectory();

    return bank;
}

bool PresetManagerModel::isValidPresetFile (const File& file) const
{
    const auto preset = readPreset (file);
    // Another product's preset may be well-formed XML too; the root tag tells them apart.
    return preset != nullptr && preset->getTagName() == processor->getStateIdentifier();
}

bool PresetManagerModel::isFactoryPreset (const File& file) const
{
    const auto preset = readPreset (file);
    return preset != nullptr && hasFactoryMark (*preset);
}

bool PresetManagerModel::isCurrentPreset (const File& file) const
{
    // Compares the path text exactly, so spellings that differ only in case count as different
    // files.
    return file.getFullPathName() == currentPresetFile.getFullPathName();
}

// The processor parses the file and refuses one that is not its own, so that the file is read once.
void PresetManagerModel::loadPreset (File file, bool force)
{
    // The tests run from cheap to costly, and the last one does the actual loading. If it fails,
    // the listeners, the current file and `modified` are left alone.
    if ((isCurrentPreset (file) && ! force) || ! mayBePreset (file) || ! processor->loadPresetFile (file, false))
        return;

    announce (file);
    // Cleared last, so that parameter changes made while the preset is applied, or by a listener,
    // do not leave it marked as modified.
    modified = false;
}

void PresetManagerModel::setCurrentPresetFile (const File& file)
{
    if (isPresetKindOfFile (file))
        currentPresetFile = file;
}

bool PresetManagerModel::isPresetKindOfFile (const File& file) const
{
    return XLV::isFileOfKind (file, presetExtension);
}

bool PresetManagerModel::overwriteCurrentPreset()
{
    if (! isPresetKindOfFile (currentPresetFile))
        return false;

    const auto preset = processor->createPresetXml();

    // The state may still carry the mark of a factory preset loaded earlier. Only a file that is
    // itself a factory preset may keep it, and this must be found out before the file is written
    // over.
    if (! isFactoryPreset (currentPresetFile))
        removeFactoryMark (*preset);

    if (! XLV::XmlFile::write (*preset, currentPresetFile))
        return false;

    modified = false;
    return true;
}

bool PresetManagerModel::savePresetAs (const File& file)
{
    const auto preset = processor->createPresetXml();
    makeUserPreset (*preset);
    return XLV::XmlFile::write (*preset, file);
}

bool PresetManagerModel::renameCurrentPreset (const String& newName)
{
    const auto oldName = currentPresetFile.getFileNameWithoutExtension();

    // The old name is empty when there is no current file, and then there is nothing to rename.
    if (oldName.isEmpty() || newName.trim().isEmpty() || ! XLV::isPlainName (newName))
        return false;

    // Returns before the disk is looked at, so this succeeds even if the file has since gone.
    if (newName == oldName)
        return true;

    const auto target = XLV::getChildNamed (currentPresetFile.getParentDirectory(), newName + "." + presetExtension);

    // Whatever stands there is somebody's, even a link that leads nowhere. Where names ignore case, a change of case
    // alone finds the preset's own file.
    const auto isTaken = XLV::entryExists (target) && target != currentPresetFile;

    // The move stands last, so that a refusal by the earlier tests leaves the disk untouched.
    if (isTaken || ! isPresetKindOfFile (currentPresetFile) || ! currentPresetFile.moveFileTo (target))
        return false;

    // With `skipApply` set, the processor records the new path but keeps the current values. The
    // flag is put back afterwards, since renaming saves no edits.
    const bool wasModified = modified;
    processor->loadPresetFile (target, true);
    modified = wasModified;
    announce (target);
    return true;
}

void PresetManagerModel::makeUserPreset (XmlElement& preset)
{
    // Goes first because the factory mark is only looked for in first place: with type="x"
    // followed by a "factory" value, this removal brings the mark there.
    preset.removeAttribute ("type");
    removeFactoryMark (preset);
}

bool PresetManagerModel::mayBePreset (const File& file) const
{
    return file.existsAsFile() && file.hasFileExtension (presetExtension);
}

std::unique_ptr<XmlElement> PresetManagerModel::readPreset (const File& file) const
{
    return mayBePreset (file) ? XLV::XmlFile::read (file) : nullptr;
}

void PresetManagerModel::announce (const File& file)
{
    listeners.call ([&] (Listener& listener) { listener.presetChanged (file); });
    currentPresetFile = file;
}
} // namespace juce

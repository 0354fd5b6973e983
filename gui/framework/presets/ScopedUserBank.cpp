/*
 * Notes which of a user bank's folders are missing before asking the model for the bank, and on
 * destruction deletes those of them that are still empty.
 */
#include "gui/framework/presets/ScopedUserBank.h"

#include "processor/framework/FileNames.h"

namespace XLV
{
ScopedUserBank::ScopedUserBank (juce::PresetManagerModel& model, const juce::String& bankName)
{
    const auto userFolder = getChildNamed (model.getPresetsFolder(), juce::PresetManagerModel::userFolderName);

    // The bank precedes its parent because the destructor deletes in this order, and the user
    // folder cannot be empty while the bank is in it.
    for (const auto& candidate : { getChildNamed (userFolder, bankName), userFolder })
        if (! candidate.exists())
            createdFolders.add (candidate);

    folder = model.getUserBankFolder (bankName);
}

ScopedUserBank::~ScopedUserBank()
{
    // A folder that holds anything refuses to be deleted.
    for (const auto& created : createdFolders)
        if (created.isDirectory())
            created.deleteFile();
}

juce::File ScopedUserBank::getFile (const juce::String& fileName) const
{
    return getChildNamed (folder, fileName);
}
} // namespace XLV

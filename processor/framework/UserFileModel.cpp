#include "processor/framework/UserFileModel.h"

#include "processor/framework/BoundedRead.h"
#include "processor/framework/FileEntries.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/SpecialFolders.h"
#include "processor/framework/XmlFile.h"

namespace XLV
{
UserFileModel::UserFileModel (const juce::String& company, const juce::String& product, const juce::String& folder,
                              const juce::String& fileExtension)
    : productName (product), companyName (company), folderName (folder), extension (fileExtension)
{
}

juce::File UserFileModel::getFolder() const
{
    using namespace SpecialFolders;
    return getChildNamed (getProductFolder (Location::userData, companyName, productName), folderName);
}

juce::File UserFileModel::getDefaultFile() const
{
    return getChildNamed (getFolder(), "Default." + extension);
}

juce::String UserFileModel::getFileWildcard() const
{
    return "*." + extension;
}

juce::File UserFileModel::getCurrentFile() const
{
    return currentFile != juce::File() ? currentFile : getDefaultFile();
}

void UserFileModel::loadFromFile (const juce::File& file)
{
    // A pipe or a device is no more a file of ours than a folder is, nor is a link to a file of another kind.
    if (! isFileOfKind (file, extension))
        return;

    currentFile = file;
    const auto tree = XmlFile::readTree (file);

    // What could not be saved again is left as it is, as a damaged file is.
    mayWriteCurrentFile = tree.isValid() && XmlFile::readsBackFromFile (toValueTreeAfterMerging (tree));

    if (mayWriteCurrentFile)
        fromValueTree (tree);
}

void UserFileModel::saveCurrentFile()
{
    if (currentFile == juce::File())
    {
        currentFile = getDefaultFile();
        mayWriteCurrentFile = true;
    }

    // It may have been replaced since it was read, as the default one may stand in the way of a new one.
    const auto isStillOurs = isFileOfKind (currentFile, extension) || ! entryExists (currentFile);

    if (mayWriteCurrentFile && isStillOurs)
        writeToFile (currentFile);
}

bool UserFileModel::writeToFile (const juce::File& file) const
{
    return XmlFile::writeTree (toValueTree(), file);
}

juce::ValueTree UserFileModel::createRoot (const juce::Identifier& type, const juce::ValueTree& content) const
{
    return { type, { { "product", productName } }, { content } };
}
} // namespace XLV

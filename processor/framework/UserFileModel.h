#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace XLV
{
/** A model that is kept in XML files of its own kind, in a folder of the user's. Message thread. */
class UserFileModel
{
public:
    virtual ~UserFileModel() = default;

    juce::File getFolder() const;
    juce::File getDefaultFile() const;
    juce::String getFileWildcard() const;

    /** The file last loaded or saved, or else the default one. */
    juce::File getCurrentFile() const;

    /** A regular file of its kind, even behind a link, becomes the current one. It is merged in if it parses, and if
        what a save would then write could be read again.
    */
    void loadFromFile (const juce::File&);

    /** Writes the current file, or the default one if there is none yet, unless the current file could not be taken:
        that one is somebody's work, damaged or too large, and stays as it is. So does anything not of its kind that
        has come to stand in its place.
    */
    void saveCurrentFile();

    /** Creates missing folders, and does not change the current file. On failure the old file is untouched. */
    bool writeToFile (const juce::File&) const;

    virtual juce::ValueTree toValueTree() const = 0;

    /** What `toValueTree` would give once `fromValueTree` had taken this tree, which is left as it is. */
    virtual juce::ValueTree toValueTreeAfterMerging (const juce::ValueTree&) const = 0;

    virtual void fromValueTree (const juce::ValueTree&) = 0;

protected:
    UserFileModel (const juce::String& company, const juce::String& product, const juce::String& folder,
                   const juce::String& fileExtension);

    /** A file's root element, which names the product, around the given content. */
    juce::ValueTree createRoot (const juce::Identifier& type, const juce::ValueTree& content) const;

private:
    juce::String productName;
    juce::String companyName;
    juce::String folderName;
    juce::String extension;
    juce::File currentFile;
    bool mayWriteCurrentFile = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserFileModel)
};
} // namespace XLV

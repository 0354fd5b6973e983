/*
 * Searches folders recursively while recognising links that would make the search run in circles.
 */
#include "gui/framework/presets/PresetFiles.h"

#include <filesystem>

namespace XLV::PresetFiles
{
namespace
{
std::filesystem::path toPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    // The path copies the characters before the temporary string that owns them is destroyed.
    return file.getFullPathName().toRawUTF8();
#endif
}

// Climbs until a folder is its own parent, which is the root. For /a/b/link pointing to /a, it
// compares /a/b, then /a, and returns true.
bool leadsBackUp (const juce::File& folder)
{
    for (auto inner = folder, outer = folder.getParentDirectory(); outer != inner;
         inner = outer, outer = outer.getParentDirectory())
    {
        if (areSameOnDisk (folder, outer))
            return true;
    }

    return false;
}
} // namespace

bool areSameOnDisk (const juce::File& a, const juce::File& b)
{
    // With an error code the call returns false for a missing file where it would otherwise throw.
    std::error_code ignored;
    return std::filesystem::equivalent (toPath (a), toPath (b), ignored);
}

juce::Array<juce::File> findSubFolders (const juce::File& folder)
{
    auto folders = folder.findChildFiles (juce::File::findDirectories, false);
    folders.removeIf (leadsBackUp);
    return folders;
}

juce::Array<juce::File> findFilesBelow (const juce::File& folder, const juce::String& pattern)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, pattern);

    for (const auto& subFolder : findSubFolders (folder))
        files.addArray (findFilesBelow (subFolder, pattern));

    return files;
}
} // namespace XLV::PresetFiles

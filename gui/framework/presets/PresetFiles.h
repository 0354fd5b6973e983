#pragma once

#include <juce_core/juce_core.h>

/** Finds preset files in folders that may hold links. */
namespace XLV::PresetFiles
{
/** Whether both paths lead to one existing file or folder, through whatever links. */
bool areSameOnDisk (const juce::File& a, const juce::File& b);

/** The folders directly inside a folder, less any link back to a folder on the way there. */
juce::Array<juce::File> findSubFolders (const juce::File& folder);

/** The files that match a wildcard in a folder and in all its sub-folders. */
juce::Array<juce::File> findFilesBelow (const juce::File& folder, const juce::String& pattern);
} // namespace XLV::PresetFiles

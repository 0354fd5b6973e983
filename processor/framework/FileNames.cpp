/*
 * Turns text into a `juce::File` only if it passes a check of its form, and otherwise gives back
 * no file.
 */
#include "processor/framework/FileNames.h"

namespace XLV
{
namespace
{
bool isFullPath (const juce::String& path)
{
#if JUCE_WINDOWS
    // A share's path, or a drive's: for "C:\a" the text after the first character is ":\a". An
    // empty path is neither.
    return path.startsWith ("\\\\") || path.substring (1).startsWith (":\\");
#else
    return path.startsWithChar ('/');
#endif
}
} // namespace

bool isPlainName (const juce::String& name)
{
    // Windows drops the spaces that end a name.
    const auto trimmed = name.trimEnd();
    return ! name.containsAnyOf ("/\\:") && trimmed != "." && trimmed != "..";
}

juce::File getChildNamed (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File() || ! isPlainName (name))
        return {};

    return juce::File::addTrailingSeparator (folder.getFullPathName()) + name;
}

juce::File getFileAtStoredPath (const juce::String& path)
{
    return isFullPath (path) ? juce::File (path) : juce::File();
}
} // namespace XLV

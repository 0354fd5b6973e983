#pragma once

#include <juce_core/juce_core.h>

// Safe ways from text that a user typed, or that a file held, to a `juce::File`.

namespace XLV
{
/** False for a name that could lead out of a folder: one with a slash, a backslash or a colon, or "." or "..".
    An empty name passes.
*/
bool isPlainName (const juce::String& name);

/** The entry of that name directly inside the folder; no file if the name is not plain or there is no folder.
    Unlike `File::getChildFile` and `File::getSiblingFile`, this never takes a leading "~" for a home folder.
*/
juce::File getChildNamed (const juce::File& folder, const juce::String& name);

/** The file at a stored path; no file if the path is relative or comes from another kind of system. */
juce::File getFileAtStoredPath (const juce::String& path);
} // namespace XLV

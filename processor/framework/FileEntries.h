#pragma once

#include <juce_core/juce_core.h>

/** What stands at a path, and how a write there keeps what the user set up: a link still leads to the file, which
    keeps who may read it, and no other entry is taken away.
*/
namespace XLV
{
/** True when anything at all stands at the path, even a link that leads nowhere. */
bool entryExists (const juce::File&);

/** The file at which the path ends once every link on the way is followed, or no file if it leads nowhere. */
juce::File findRealFile (const juce::File&);

/** The file that a write to the path must replace: the path itself where nothing or a regular file stands, or the
    regular file that a link there leads to. No file where anything else stands, a dangling link included.
*/
juce::File findWriteTarget (const juce::File&);

/** Gives `copy` the permissions of `original`, and its owner and group where the process may set them. */
bool copyPermissions (const juce::File& original, const juce::File& copy);
} // namespace XLV

#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

/** Reading a file that anybody could have put there. A name in a stored state or a setting may lead to a named pipe,
    which would block the message thread for ever, or through a link to a device that never ends. Only a regular file
    is read, and only up to a bound.
*/
namespace XLV
{
/** True for a file whose end can be reached: not a folder, a pipe, a socket or a device, even behind a link.
    Nothing is opened to find out.
*/
bool isRegularFile (const juce::File&);

/** True for a regular file with that extension, both in its own name and, behind a link, in its target's. Only such
    a file is written over or moved for a path that came from outside.
*/
bool isFileOfKind (const juce::File&, const juce::String& extension);

/** A stream on a regular file, or null. What it reads is the file whose kind was checked, even if another has been
    put in its place since.
*/
std::unique_ptr<juce::InputStream> openRegularFile (const juce::File&);

/** The whole of a regular file of at most maxBytes, or nothing. Never waits for a writer. */
std::optional<juce::MemoryBlock> readRegularFile (const juce::File&, size_t maxBytes);
} // namespace XLV

#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reading a file that anybody could have put there. A name in a stored state or a setting may lead to a named pipe,
    which would block the message thread for ever, or through a link to a device that never ends. Only a regular file
    is read, and only up to a bound.
*/
namespace XLV
{
/** True for a file whose end can be reached: not a folder, a pipe, a socket or a device, even behind a link. */
bool isRegularFile (const juce::File&);

/** The whole of a regular file of at most maxBytes, or nothing. Never waits for a writer. */
std::optional<juce::MemoryBlock> readRegularFile (const juce::File&, size_t maxBytes);
} // namespace XLV

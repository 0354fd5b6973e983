#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

/** Reads and writes all of the plug-in's XML. Damaged input gives no document, and a write is all or nothing. */
namespace XLV::XmlFile
{
/** The document in these bytes, or null. Text between elements is left out, so it always suits a `ValueTree`. */
std::unique_ptr<juce::XmlElement> parse (const void* data, int sizeInBytes);

/** The document in a block made by `AudioProcessor::copyXmlToBinary`, or null. */
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes);

/** True when a state block made of the tree would be read again. */
bool readsBack (const juce::ValueTree&);

/** True when the file that `write` makes of the tree would be read again. A character may be written as an escape
    six times its length, so this also bounds what is taken from a file by what its save would write.
*/
bool readsBackFromFile (const juce::ValueTree&);

/** The document in the file, or null. Only a regular file of a few MiB at most is read. */
std::unique_ptr<juce::XmlElement> read (const juce::File&);

/** The document in the file, or an invalid tree. */
juce::ValueTree readTree (const juce::File&);

/** Writes the document in JUCE's default text format into an existing folder, through a link to the file it leads to.
    Refuses a document that `read` would refuse, and a path where anything but a regular file or a link to one stands.
    On failure the old file is untouched.
*/
[[nodiscard]] bool write (const juce::XmlElement&, const juce::File& target);

/** Writes a tree like `write`, and first creates any folders that are missing. */
[[nodiscard]] bool writeTree (const juce::ValueTree&, const juce::File& target);

/** Copies a file byte for byte, with the same promise as `write`, and the same bound as `read`. */
[[nodiscard]] bool copy (const juce::File& source, const juce::File& target);
} // namespace XLV::XmlFile

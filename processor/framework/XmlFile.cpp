#include "processor/framework/XmlFile.h"

#include "processor/framework/BoundedRead.h"
#include "processor/framework/FileEntries.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/XmlScreen.h"

namespace XLV::XmlFile
{
namespace
{
// No preset, live set, mapping or settings file comes near this; a larger one is damaged or hostile.
constexpr size_t maxFileBytes = 8 << 20;

// `XmlElement::writeTo` overlooks a short write, as on a full disk, and puts the stump in the old file's place.
bool writeWhole (const void* data, size_t size, const juce::File& file, const juce::File& replaced)
{
    juce::FileOutputStream stream (file);

    // Before it holds anything that the old file kept from others.
    if (! stream.openedOk() || (replaced.existsAsFile() && ! copyPermissions (replaced, file))
        || ! stream.write (data, size))
        return false;

    stream.flush();
    return stream.getStatus().wasOk() && file.getSize() == static_cast<juce::int64> (size);
}

/** Replaces the file that the path leads to, so that a link there keeps leading to it, and it keeps who may read it. */
bool replace (const void* data, size_t size, const juce::File& path)
{
    const auto target = findWriteTarget (path);

    if (target == juce::File() || ! target.hasWriteAccess())
        return false;

    const auto temporaryName = "." + juce::Uuid().toString() + ".tmp";
    const juce::TemporaryFile temporary (target, getChildNamed (target.getParentDirectory(), temporaryName));

    return writeWhole (data, size, temporary.getFile(), target) && temporary.overwriteTargetFileWithTemporary();
}

/** What `read` takes: nothing is written that it would refuse. */
bool isReadBack (const juce::String& text)
{
    return text.getNumBytesAsUTF8() <= maxFileBytes && screenXml (text).isNotEmpty();
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const void* data, int sizeInBytes)
{
    return juce::parseXML (screenXml (juce::String::createStringFromData (data, sizeInBytes)));
}

// `AudioProcessor::getXmlFromBinary` would hand the text to the parser unscreened.
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes)
{
    constexpr int magicNumber = 0x21324356;
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    juce::MemoryInputStream header (data, headerSize, false);

    if (header.readInt() != magicNumber)
        return nullptr;

    return parse (juce::addBytesToPointer (data, headerSize), juce::jmin (header.readInt(), sizeInBytes - headerSize));
}

bool readsBack (const juce::ValueTree& tree)
{
    return screenXml (tree.toXmlString (juce::XmlElement::TextFormat().singleLine())).isNotEmpty();
}

bool readsBackFromFile (const juce::ValueTree& tree)
{
    const auto xml = tree.createXml();
    return xml != nullptr && isReadBack (xml->toString());
}

std::unique_ptr<juce::XmlElement> read (const juce::File& file)
{
    const auto bytes = readRegularFile (file, maxFileBytes);
    return bytes.has_value() ? parse (bytes->getData(), static_cast<int> (bytes->getSize())) : nullptr;
}

juce::ValueTree readTree (const juce::File& file)
{
    const auto xml = read (file);
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

bool write (const juce::XmlElement& xml, const juce::File& target)
{
    const auto text = xml.toString();
    return isReadBack (text) && replace (text.toRawUTF8(), text.getNumBytesAsUTF8(), target);
}

bool writeTree (const juce::ValueTree& tree, const juce::File& target)
{
    return target != juce::File() && target.getParentDirectory().createDirectory().wasOk()
           && write (*tree.createXml(), target);
}

bool copy (const juce::File& source, const juce::File& target)
{
    const auto bytes = readRegularFile (source, maxFileBytes);
    return bytes.has_value() && ! bytes->isEmpty() && replace (bytes->getData(), bytes->getSize(), target);
}
} // namespace XLV::XmlFile

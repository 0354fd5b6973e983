#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A block laid out as `AudioProcessor::copyXmlToBinary` lays it out, around the text exactly as it is given: a host
    hands on whatever bytes it saved, which JUCE's own writer would have escaped or refused to build.
*/
inline juce::MemoryBlock toStateBlock (const juce::String& xml)
{
    constexpr int magicNumber = 0x21324356;
    juce::MemoryOutputStream block;
    block.writeInt (magicNumber);
    block.writeInt (static_cast<int> (xml.getNumBytesAsUTF8()) + 1);
    block << xml;
    block.writeByte (0);
    return block.getMemoryBlock();
}
} // namespace test

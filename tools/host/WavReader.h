#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace host
{
/** Opens a WAV or RF64 file for reading, trusting nothing that its header says. JUCE's own reader believes the
    lengths there, parses any XML metadata with a recursive parser and passes on sample formats that it then cannot
    decode. This one reads only the format and the samples: PCM of 8, 16, 24 or 32 bits or 32-bit floats, no more of
    them than the file holds, decoded as JUCE decodes them. Throws `Failure`, with the reason, for anything else.
*/
std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File&);
} // namespace host

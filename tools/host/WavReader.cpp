/*
 * Opens a WAV or RF64 file in two stages: one walk over the chunks at opening, then samples on
 * demand. The walk takes the first format chunk and the first data chunk, in either order, checks
 * the format and cuts the data to what the file holds. The resulting layout goes with the same
 * stream to the reader that the caller gets, which seeks to the frames asked for and decodes them
 * block by block through a fixed buffer. That reader does not check the layout again, so a format
 * that the walk lets through must fit the buffer and the decoder.
 */
#include "tools/host/WavReader.h"

#include "tools/host/Failure.h"

#include "processor/framework/BoundedRead.h"

#include <algorithm>
#include <optional>

namespace host
{
namespace
{
// Packs the letters as a little-endian read of the file yields them, the first in the lowest byte,
// so that an id compares as one integer: "RIFF" becomes 0x46464952.
constexpr juce::uint32 chunkId (const char (&name)[5])
{
    return (juce::uint32) name[0] | (juce::uint32) name[1] << 8 | (juce::uint32) name[2] << 16
           | (juce::uint32) name[3] << 24;
}

// Holds whole frames of every width that the reader takes: up to 1,440 channels of 32 bits.
constexpr int frameBufferSize = 480 * 3 * 4;

struct SampleFormat
{
    int numChannels = 0, bitsPerSample = 0, bytesPerFrame = 0;
    juce::uint32 sampleRate = 0;
    bool isFloat = false;
};

/** Where the samples are, and how they are stored. */
struct Layout
{
    SampleFormat format;
    juce::int64 dataStart = 0, numFrames = 0;
};

/** Reads `AudioFormatReader`'s 32-bit integers or floats from 8, 16, 24 or 32-bit samples, as JUCE's WAV reader does.
 */
class SampleReader : public juce::AudioFormatReader
{
public:
    SampleReader (juce::InputStream* stream, const SampleFormat& format, juce::int64 dataStartToUse,
                  juce::int64 numFrames)
        : juce::AudioFormatReader (stream, "WAV"), dataStart (dataStartToUse), bytesPerFrame (format.bytesPerFrame)
    {
        sampleRate = format.sampleRate;
        bitsPerSample = (unsigned int) format.bitsPerSample;
        lengthInSamples = numFrames;
        numChannels = (unsigned int) format.numChannels;
        usesFloatingPointData = format.isFloat;
    }

    bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                      juce::int64 startSampleInFile, int numSamples) override
    {
        // Lowers `numSamples` to what the file has left, which is zero or less when the request
        // starts at the end or beyond. With 1,000 frames, a request for 512 from frame 900 leaves
        // 100 to read and the rest cleared.
        clearSamplesBeyondAvailableLength (destChannels, numDestChannels, startOffsetInDestBuffer, startSampleInFile,
                                           numSamples, lengthInSamples);

        if (numSamples <= 0)
            return true;

        if (! input->setPosition (dataStart + startSampleInFile * bytesPerFrame))
            return false;

        char buffer[frameBufferSize];

        while (numSamples > 0)
        {
            // Whole frames only, so that none is split between two reads: 16-bit stereo takes 4
            // bytes a frame and goes 1,440 frames at a time. A frame wider than the buffer would
            // make this 0 and the loop endless, which `readFormat` rules out.
            const auto numFrames = std::min (frameBufferSize / bytesPerFrame, numSamples);
            const auto numBytes = numFrames * bytesPerFrame;
            const auto bytesRead = input->read (buffer, numBytes);

            // A file that shrank since it was opened reads as silence, as it does in JUCE's reader.
            std::fill (buffer + std::max (0, bytesRead), buffer + numBytes, 0);
            decode (destChannels, startOffsetInDestBuffer, numDestChannels, buffer, numFrames);

            startOffsetInDestBuffer += numFrames;
            numSamples -= numFrames;
        }

        return true;
    }

private:
    template <typename Source>
    void decodeAs (int* const* destChannels, int offset, int numDestChannels, const void* source, int numFrames) const
    {
        using Target = std::conditional_t<std::is_same_v<Source, juce::AudioData::Float32>, juce::AudioData::Float32,
                                          juce::AudioData::Int32>;
        // Integers move to the top of the 32 bits, so a 16-bit 16384 becomes 1073741824, half of
        // full scale in both. Destination channels that the file lacks are cleared.
        ReadHelper<Target, Source, juce::AudioData::LittleEndian>::read (destChannels, offset, numDestChannels, source,
                                                                         (int) numChannels, numFrames);
    }

    void decode (int* const* destChannels, int offset, int numDestChannels, const void* source, int numFrames) const
    {
        using Data = juce::AudioData;

        switch (bitsPerSample)
        {
            case 8:
                return decodeAs<Data::UInt8> (destChannels, offset, numDestChannels, source, numFrames);
            case 16:
                return decodeAs<Data::Int16> (destChannels, offset, numDestChannels, source, numFrames);
            case 24:
                return decodeAs<Data::Int24> (destChannels, offset, numDestChannels, source, numFrames);
            // Only 32 bits are left, since `readFormat` passes no other depth, and only here can
            // the samples be floats.
            default:
                return usesFloatingPointData
                           ? decodeAs<Data::Float32> (destChannels, offset, numDestChannels, source, numFrames)
                           : decodeAs<Data::Int32> (destChannels, offset, numDestChannels, source, numFrames);
        }
    }

    const juce::int64 dataStart;
    const int bytesPerFrame;
};

/** Walks the chunks of a file that is already open, and believes no size beyond the end of the file. */
class HeaderReader
{
public:
    HeaderReader (juce::InputStream& streamToRead, const juce::File& fileRead)
        : stream (streamToRead), file (fileRead), fileSize (stream.getTotalLength())
    {
    }

    Layout read()
    {
        const auto container = readId();
        stream.skipNextBytes (4); // The RIFF size: only the file's own size is believed

        if ((container != chunkId ("RIFF") && container != chunkId ("RF64")) || readId() != chunkId ("WAVE"))
            throw cannotBeRead();

        // RF64 puts the data's true size in the first chunk, and all ones in the data chunk's own.
        std::optional<juce::uint64> rf64DataSize;

        if (container == chunkId ("RF64"))
            rf64DataSize = readDataSize64();

        std::optional<SampleFormat> format;
        std::optional<juce::int64> dataStart;
        juce::uint64 dataSize = 0;

        while (! (format.has_value() && dataStart.has_value()))
        {
            const auto start = stream.getPosition();

            // After an RF64 size chunk that declares too much, the position may already be past
            // the end. The difference is then negative and the file is refused here.
            if (fileSize - start < chunkHeaderSize)
                throw cannotBeRead();

            const auto id = readId();
            const auto declaredSize = (juce::uint32) stream.readInt();
            const auto isData = id == chunkId ("data");
            const auto size =
                isData && rf64DataSize.has_value() && declaredSize == allOnes ? *rf64DataSize : declaredSize;
            const auto bodyStart = start + chunkHeaderSize;
            const auto available = (juce::uint64) (fileSize - bodyStart);

            // A second format chunk is skipped. The size handed over stops at the file's end, so a
            // chunk that is cut short fails the size checks in `readFormat`.
            if (id == chunkId ("fmt ") && ! format.has_value())
                format = readFormat (std::min (size, available));

            if (isData && ! dataStart.has_value())
            {
                dataStart = bodyStart;
                // A header that overstates the data still yields what is there: with the body at
                // byte 44 of a 1,044-byte file, any larger size becomes 1,000.
                dataSize = std::min (size, available);
            }

            // Nothing can follow a chunk that runs to the end, or past it.
            if (size >= available)
                break;

            // An odd size is followed by a pad byte: a body at 100 with 5 bytes puts the next
            // chunk at 106. The jump is absolute, so it does not matter how far `readFormat` read.
            // As `size` is below `available` here, the target stays within the file.
            stream.setPosition (bodyStart + (juce::int64) (size + (size & 1)));
        }

        if (! format.has_value() || ! dataStart.has_value())
            throw cannotBeRead();

        // Bytes short of a whole frame are dropped: 1,003 bytes in frames of 4 give 250 frames.
        // The divisor is not 0, because `readFormat` refuses that.
        return { *format, *dataStart, (juce::int64) (dataSize / (juce::uint64) format->bytesPerFrame) };
    }

private:
    static constexpr juce::int64 chunkHeaderSize = 8;
    static constexpr juce::uint32 allOnes = 0xffffffff;

    juce::uint32 readId() { return (juce::uint32) stream.readInt(); }

    Failure cannotBeRead() const { return { file, "cannot be read as a WAV file" }; }

    juce::uint64 readDataSize64()
    {
        constexpr juce::uint32 minSize = 28;

        if (readId() != chunkId ("ds64"))
            throw cannotBeRead();

        const auto size = (juce::uint32) stream.readInt();
        const auto bodyStart = stream.getPosition();
        stream.skipNextBytes (8); // The RIFF size
        const auto dataSize = (juce::uint64) stream.readInt64();

        if (size < minSize || ! stream.setPosition (bodyStart + size + (size & 1)))
            throw cannotBeRead();

        return dataSize;
    }

    // Expects the stream at the start of the chunk's body. The 16-bit reads are signed, so the
    // casts keep large values positive: the extensible tag would otherwise come out as -2.
    SampleFormat readFormat (juce::uint64 size)
    {
        constexpr juce::uint64 plainSize = 16, extensibleSize = 40;
        constexpr juce::uint16 pcmTag = 1, floatTag = 3, extensibleTag = 0xfffe;

        if (size < plainSize)
            throw cannotBeRead();

        auto tag = (juce::uint16) stream.readShort();
        SampleFormat format;
        format.numChannels = (juce::uint16) stream.readShort();
        format.sampleRate = (juce::uint32) stream.readInt();
        stream.skipNextBytes (4); // Bytes per second, which follows from the rest
        format.bytesPerFrame = (juce::uint16) stream.readShort();
        format.bitsPerSample = (juce::uint16) stream.readShort();

        if (tag == extensibleTag)
        {
            if (size < extensibleSize)
                throw cannotBeRead();

            // The extension's size, the valid bits and the speakers: a sample decodes exactly whatever its valid bits.
            stream.skipNextBytes (8);
            tag = readSubFormat();
        }

        format.isFloat = tag == floatTag;
        const auto isPcm = tag == pcmTag
                           && (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24
                               || format.bitsPerSample == 32);

        if (! isPcm && ! (format.isFloat && format.bitsPerSample == 32))
            throw Failure (file, "holds neither PCM of 8, 16, 24 or 32 bits nor 32-bit floats");

        // Samples must be packed, as `decode` steps through them by their own width: 24-bit stereo
        // needs 6 bytes a frame, and 8 are refused.
        if (format.numChannels == 0 || format.bytesPerFrame != format.numChannels * format.bitsPerSample / 8)
            throw cannotBeRead();

        if (format.bytesPerFrame > frameBufferSize)
            throw Failure (file, "has more channels than can be read");

        return format;
    }

    /** The format tag that the extensible format's GUID carries, or 0 for a GUID of another kind. */
    juce::uint16 readSubFormat()
    {
        constexpr juce::uint8 guidTail[] { 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 };

        // Kept at 32 bits until its range is checked, as 0x10001 cut to 16 bits would pass for
        // PCM. The 0 returned on a mismatch is neither tag that `readFormat` accepts.
        const auto tag = (juce::uint32) stream.readInt();
        juce::uint8 tail[sizeof (guidTail)] {};

        if (stream.read (tail, sizeof (tail)) != (int) sizeof (tail) || ! std::ranges::equal (tail, guidTail)
            || tag > 0xffff)
            return 0;

        return (juce::uint16) tag;
    }

    juce::InputStream& stream;
    const juce::File& file;
    const juce::int64 fileSize;
};
} // namespace

std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File& file)
{
    // A named pipe would keep the host waiting for a writer, and a device would never end.
    if (! XLV::isRegularFile (file))
        throw Failure (file, "is not a regular file");

    auto fileStream = XLV::openRegularFile (file);

    if (fileStream == nullptr)
        throw Failure (file, "cannot be opened");

    constexpr int bufferSize = 1 << 16;
    // The buffered stream owns the file stream, and this pointer owns both until the reader takes
    // them over, so they are freed if the header is refused with an exception.
    auto stream = std::make_unique<juce::BufferedInputStream> (fileStream.release(), bufferSize, true);
    const auto layout = HeaderReader (*stream, file).read();

    return std::make_unique<SampleReader> (stream.release(), layout.format, layout.dataStart, layout.numFrames);
}
} // namespace host

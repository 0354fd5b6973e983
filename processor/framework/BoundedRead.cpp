#include "processor/framework/BoundedRead.h"

#include "processor/framework/FileEntries.h"

#include <algorithm>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace XLV
{
namespace
{
#if JUCE_WINDOWS
/** An open handle on a file on disk. A pipe or a device opens too, but its type gives it away. */
class OpenFile
{
public:
    explicit OpenFile (const juce::File& file)
        : handle (CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }

    ~OpenFile()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle (handle);
    }

    std::optional<juce::int64> getRegularSize() const
    {
        BY_HANDLE_FILE_INFORMATION information {};
        LARGE_INTEGER size {};

        if (handle == INVALID_HANDLE_VALUE || GetFileType (handle) != FILE_TYPE_DISK
            || ! GetFileInformationByHandle (handle, &information)
            || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || ! GetFileSizeEx (handle, &size))
            return std::nullopt;

        return size.QuadPart;
    }

    /** The bytes read, 0 at the end, or -1 on an error. */
    int read (void* buffer, int maxBytes) const
    {
        DWORD bytesRead = 0;
        return ReadFile (handle, buffer, (DWORD) maxBytes, &bytesRead, nullptr) ? (int) bytesRead : -1;
    }

    bool seek (juce::int64 position) const
    {
        LARGE_INTEGER distance {};
        distance.QuadPart = position;
        return SetFilePointerEx (handle, distance, nullptr, FILE_BEGIN) != 0;
    }

private:
    HANDLE handle;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};
#else
/** The kind of whatever the path leads to, links followed, learnt without opening it: opening a device or a pipe has
    effects of its own, such as waking a writer that waits on the pipe.
*/
std::optional<struct stat> getRegularStatus (const juce::File& file)
{
    struct stat status
    {
    };

    if (stat (file.getFullPathName().toRawUTF8(), &status) != 0 || ! S_ISREG (status.st_mode))
        return std::nullopt;

    return status;
}

/** A descriptor on what was listed as a regular file, opened without waiting in case a pipe has taken its place. */
class OpenFile
{
public:
    explicit OpenFile (const juce::File& file) : listed (getRegularStatus (file))
    {
        if (listed.has_value())
            descriptor = open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }

    ~OpenFile()
    {
        if (descriptor >= 0)
            close (descriptor);
    }

    /** The size of the file that was listed, unless something else has been opened in its place. */
    std::optional<juce::int64> getRegularSize() const
    {
        struct stat status
        {
        };

        if (descriptor < 0 || fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode)
            || status.st_dev != listed->st_dev || status.st_ino != listed->st_ino)
            return std::nullopt;

        return (juce::int64) status.st_size;
    }

    /** The bytes read, 0 at the end, or -1 on an error. */
    int read (void* buffer, int maxBytes) const
    {
        for (;;)
        {
            const auto bytesRead = ::read (descriptor, buffer, (size_t) maxBytes);

            if (bytesRead >= 0 || errno != EINTR)
                return (int) bytesRead;
        }
    }

    bool seek (juce::int64 position) const { return lseek (descriptor, (off_t) position, SEEK_SET) == position; }

private:
    std::optional<struct stat> listed;
    int descriptor = -1;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};
#endif

/** Reads the very file whose kind was checked, through the handle that was checked. */
class RegularFileStream : public juce::InputStream
{
public:
    explicit RegularFileStream (const juce::File& file) : opened (file), size (opened.getRegularSize().value_or (-1)) {}

    bool isOpen() const { return size >= 0; }

    juce::int64 getTotalLength() override { return size; }
    bool isExhausted() override { return position >= size; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        if (newPosition < 0 || ! opened.seek (newPosition))
            return false;

        position = newPosition;
        return true;
    }

    int read (void* buffer, int maxBytes) override
    {
        const auto bytesRead = maxBytes > 0 ? opened.read (buffer, maxBytes) : 0;
        position += std::max (0, bytesRead);
        return std::max (0, bytesRead);
    }

private:
    const OpenFile opened;
    const juce::int64 size;
    juce::int64 position = 0;
};
} // namespace

bool isRegularFile (const juce::File& file)
{
#if JUCE_WINDOWS
    return file != juce::File() && OpenFile (file).getRegularSize().has_value();
#else
    return file != juce::File() && getRegularStatus (file).has_value();
#endif
}

bool isFileOfKind (const juce::File& file, const juce::String& extension)
{
    if (! isRegularFile (file) || ! file.hasFileExtension (extension))
        return false;

#if JUCE_WINDOWS
    return true;
#else
    // A link of our kind may lead to anybody's file.
    return findRealFile (file).hasFileExtension (extension);
#endif
}

std::unique_ptr<juce::InputStream> openRegularFile (const juce::File& file)
{
    if (file == juce::File())
        return nullptr;

    auto stream = std::make_unique<RegularFileStream> (file);
    return stream->isOpen() ? std::move (stream) : nullptr;
}

std::optional<juce::MemoryBlock> readRegularFile (const juce::File& file, size_t maxBytes)
{
    if (file == juce::File())
        return std::nullopt;

    const OpenFile opened (file);
    const auto size = opened.getRegularSize();

    if (! size.has_value() || (juce::uint64) *size > maxBytes)
        return std::nullopt;

    // The file may grow while it is read, so the bound holds for what is read, not only for what was listed.
    constexpr int chunkSize = 1 << 16;
    juce::MemoryOutputStream bytes;
    juce::HeapBlock<char> chunk (chunkSize);

    for (;;)
    {
        const auto bytesRead = opened.read (chunk, chunkSize);

        if (bytesRead < 0 || bytes.getDataSize() + (size_t) bytesRead > maxBytes)
            return std::nullopt;

        if (bytesRead == 0)
            return bytes.getMemoryBlock();

        bytes.write (chunk, (size_t) bytesRead);
    }
}
} // namespace XLV

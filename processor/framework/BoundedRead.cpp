#include "processor/framework/BoundedRead.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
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

private:
    HANDLE handle;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};
#else
/** An open descriptor. It is opened without waiting, since opening a named pipe would wait for a writer. */
class OpenFile
{
public:
    explicit OpenFile (const juce::File& file)
        : descriptor (open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }

    ~OpenFile()
    {
        if (descriptor >= 0)
            close (descriptor);
    }

    std::optional<juce::int64> getRegularSize() const
    {
        struct stat status
        {
        };

        if (descriptor < 0 || fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode))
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

private:
    int descriptor;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};
#endif
} // namespace

bool isRegularFile (const juce::File& file)
{
    return file != juce::File() && OpenFile (file).getRegularSize().has_value();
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

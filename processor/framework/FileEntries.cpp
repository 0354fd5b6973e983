#include "processor/framework/FileEntries.h"

#include "processor/framework/BoundedRead.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#endif

namespace XLV
{
#if JUCE_WINDOWS
namespace
{
DWORD getAttributes (const juce::File& file)
{
    return GetFileAttributesW (file.getFullPathName().toWideCharPointer());
}
} // namespace

bool entryExists (const juce::File& file)
{
    return file != juce::File() && getAttributes (file) != INVALID_FILE_ATTRIBUTES;
}

juce::File findRealFile (const juce::File& file)
{
    const auto real = file.isSymbolicLink() ? file.getLinkedTarget() : file;
    return entryExists (real) ? real : juce::File();
}

juce::File findWriteTarget (const juce::File& file)
{
    if (file == juce::File())
        return {};

    if (! entryExists (file))
        return file;

    const auto target = findRealFile (file);
    const auto targetAttributes = getAttributes (target);

    if (targetAttributes == INVALID_FILE_ATTRIBUTES
        || (targetAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0)
        return {};

    return target;
}

// A new file takes its access rights from its folder, as the one it replaces did.
bool copyPermissions (const juce::File&, const juce::File&)
{
    return true;
}
#else
namespace
{
const char* getPath (const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}
} // namespace

bool entryExists (const juce::File& file)
{
    struct stat status
    {
    };

    return file != juce::File() && lstat (getPath (file), &status) == 0;
}

juce::File findRealFile (const juce::File& file)
{
    char real[PATH_MAX] {};
    return file != juce::File() && realpath (getPath (file), real) != nullptr
               ? juce::File (juce::CharPointer_UTF8 (real))
               : juce::File();
}

juce::File findWriteTarget (const juce::File& file)
{
    struct stat entry
    {
    };

    if (file == juce::File())
        return {};

    if (lstat (getPath (file), &entry) != 0)
        return errno == ENOENT ? file : juce::File();

    if (S_ISREG (entry.st_mode))
        return file;

    return S_ISLNK (entry.st_mode) && isRegularFile (file) ? findRealFile (file) : juce::File();
}

bool copyPermissions (const juce::File& original, const juce::File& copy)
{
    struct stat status
    {
    };

    if (stat (getPath (original), &status) != 0)
        return false;

    // Only a process that may act for anybody can give a file away, and an owner may pass on only a group of its own:
    // the copy keeps what cannot be set. Changing the owner can clear the set-user bits, so the mode comes after it.
    std::ignore = chown (getPath (copy), status.st_uid, status.st_gid) == 0
                  || chown (getPath (copy), (uid_t) -1, status.st_gid) == 0;
    return chmod (getPath (copy), status.st_mode & 07777) == 0;
}
#endif
} // namespace XLV

#pragma once

#include <juce_core/juce_core.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test
{
/** While it lives, a folder's files can be read but not deleted. Root goes without its privileges meanwhile. */
class LockedFolder
{
public:
    explicit LockedFolder (const juce::File& folder) : path (folder.getFullPathName())
    {
        constexpr uid_t nobody = 65534;

        chmod (path.toRawUTF8(), 0555);
        wasRoot = geteuid() == 0 && seteuid (nobody) == 0;
    }

    ~LockedFolder()
    {
        // A change of user also stops the leak checker from inspecting the process.
        if (wasRoot && seteuid (0) == 0)
            prctl (PR_SET_DUMPABLE, 1);

        chmod (path.toRawUTF8(), 0755);
    }

private:
    const juce::String path;
    bool wasRoot = false;

    JUCE_DECLARE_NON_COPYABLE (LockedFolder)
};
} // namespace test

/*
 * Makes a uniquely named temporary folder, points the XDG data and config variables into it, and
 * deletes it at the end.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>

namespace test
{
namespace
{
// Shared by the whole file, because the static getScratchFolder reads it; a second sandbox alive
// would replace it.
juce::File root;

void redirect (const char* variable, const char* folderName)
{
    setenv (variable, root.getChildFile (folderName).getFullPathName().toRawUTF8(), 1);
}
} // namespace

Sandbox::Sandbox()
{
    root =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("drovanel-" + juce::Uuid().toString());
    getScratchFolder().createDirectory();
    redirect ("XDG_DATA_HOME", "data");
    redirect ("XDG_CONFIG_HOME", "config");
}

Sandbox::~Sandbox()
{
    root.deleteRecursively();
}

juce::File Sandbox::getScratchFolder()
{
    return root.getChildFile ("scratch");
}
} // namespace test

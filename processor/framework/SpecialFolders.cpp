/*
 * Turns a location into a base folder by the platform's rules, and appends the company's and the
 * product's names to it. Windows asks the shell for each location; elsewhere an environment
 * variable decides, with a fixed folder in the user's home as the fallback.
 */
#include "processor/framework/SpecialFolders.h"

#include "processor/framework/FileNames.h"

namespace XLV::SpecialFolders
{
#if JUCE_WINDOWS
juce::File get (Location location)
{
    switch (location)
    {
        case Location::machineData:
            return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
        case Location::userData:
            return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
        case Location::programFiles:
            return juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory);
    }

    // Reached only by a value that is none of the enumerators.
    return {};
}
#else
namespace
{
juce::File getXdgFolder (const char* variable, const char* defaultInHome)
{
    // An unset variable reads as an empty string.
    const auto folder = getFileAtStoredPath (juce::SystemStats::getEnvironmentVariable (variable, {}));

    if (folder != juce::File())
        return folder;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (defaultInHome);
}
} // namespace

juce::File get (Location location)
{
    // Only `userData` has a folder of its own here. `machineData` and `programFiles` share the
    // data folder, which belongs to the user: `.local/share` in the home folder if the variable
    // gives nothing.
    return location == Location::userData ? getXdgFolder ("XDG_CONFIG_HOME", ".config")
                                          : getXdgFolder ("XDG_DATA_HOME", ".local/share");
}
#endif

juce::File getProductFolder (Location location, const juce::String& companyName, const juce::String& productName)
{
    return getChildNamed (getChildNamed (get (location), companyName), productName);
}
} // namespace XLV::SpecialFolders

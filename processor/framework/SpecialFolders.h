#pragma once

#include <juce_core/juce_core.h>

/** Where the plug-in's files live: the shell's folders on Windows, the XDG base folders elsewhere.
    Nothing is created here. A folder that the system cannot name comes back as no file.
*/
namespace XLV::SpecialFolders
{
enum class Location
{
    machineData,
    userData,
    programFiles
};

juce::File get (Location);

/** The product's own folder, inside the company's, in that location. */
juce::File getProductFolder (Location, const juce::String& companyName, const juce::String& productName);
} // namespace XLV::SpecialFolders

#pragma once

#include <juce_core/juce_core.h>

namespace velmoris
{
/** Names a build by its minute since 1970, in hexadecimal. Takes a local time in the form of __DATE__ and __TIME__. */
juce::String makeBuildText (const juce::String& date, const juce::String& time);

/** The build text of this module. */
juce::String getBuildText();
} // namespace velmoris

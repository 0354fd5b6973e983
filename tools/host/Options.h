#pragma once

#include "tools/host/Transport.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace host
{
/** What the command line asks for, as usage.txt explains it. */
struct Options
{
    /** Throws `Failure`. */
    static Options parse (const juce::StringArray& arguments);

    struct Files
    {
        juce::File input, output;
    };

    std::optional<Files> filesToRender;
    std::optional<juce::File> preset;
    double bpm = Transport::defaultBpm;
    bool wantsHelp = false;
};
} // namespace host

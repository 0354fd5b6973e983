#pragma once

#include <juce_core/juce_core.h>

namespace XLV
{
/** The one way by which the GUI hands a file, a folder or a web address to the system. Message thread only. */
struct SystemOpener
{
    enum class Action
    {
        openDocument,
        revealFile,
        openWebAddress
    };

    static void openDocument (const juce::File& file);
    static void revealFile (const juce::File& file);
    static void openWebAddress (const juce::URL& address);

    /** While set, receives each request, with its full path or address, in place of the system. */
    static inline std::function<void (Action, const juce::String&)> interceptor;
};
} // namespace XLV

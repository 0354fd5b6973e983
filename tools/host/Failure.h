#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{
/** Thrown when the host cannot go on. Its text is the one line that the user gets to see. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& reason) : std::runtime_error (reason.toStdString()) {}
    Failure (const juce::File& file, const juce::String& reason) : Failure (file.getFullPathName() + " " + reason) {}
};
} // namespace host

#pragma once

#include "tools/host/Render.h"

namespace test
{
/** The files in which the Linux module's behaviour travels to the tests under Wine. */
struct References
{
    juce::File folder;
    juce::File input = folder.getChildFile ("input.wav");
    juce::File outputAtStart = folder.getChildFile ("output-at-start.wav");
    juce::File state = folder.getChildFile ("state.bin");
    juce::File parametersOfState = folder.getChildFile ("parameters-of-state.txt");
    juce::File outputOfState = folder.getChildFile ("output-of-state.wav");
};
} // namespace test

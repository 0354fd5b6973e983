#pragma once

#include "dsp/filterkit/SecondOrderIIRFilter.h"

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

namespace XLV
{
/** Two pre-filters in series, and storage for whoever analyses their output. It does no processing of its own. */
struct PreFilterPair
{
    /** Returns what it stored. */
    double setSampleRate (double newSampleRate) noexcept { return sampleRate = newSampleRate; }

    /** Frees the five arrays, so it is not for the audio thread. */
    void releaseArrays()
    {
        channelHistories = decltype (channelHistories)();
        channelSums = std::vector<double>();
        channelAverages = std::vector<double>();
        channelWeights = std::vector<double>();
        channelLevels = std::vector<float>();
    }

    juce::HeapBlock<float> scratch {};
    SecondOrderIIRFilter first, second;
    std::vector<std::vector<double>> channelHistories {};
    std::vector<double> channelSums {}, channelAverages {}, channelWeights {};
    std::vector<float> channelLevels {};
    std::map<int, int> firstHistogram {}, secondHistogram {};
    double sampleRate = 0.0;
};
} // namespace XLV

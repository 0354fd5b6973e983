/*
 * Runs a second-order filter one sample at a time, carrying two state values across samples and
 * blocks.
 */
#include "dsp/filterkit/Biquad.h"

#include <utility>

namespace juce
{
void Biquad::reset (double newSampleRate)
{
    state1 = state2 = 0.0f;
    sampleRate = (float) newSampleRate;
}

float Biquad::processSample (float input)
{
    const auto& [b0, b1, b2, a1, a2] = coefficients;
    const auto output = b0 * input + state1;

    // Reads state2 as the previous sample left it, so this must come before the next line replaces
    // it.
    state1 = shaper (b1 * input + state2 - a1 * output);
    state2 = shaper (b2 * input - a2 * output);
    return output;
}

void Biquad::processBlock (float* data, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        data[i] = processSample (data[i]);
}

void Biquad::setShaper (Shaper newShaper)
{
    shaper = std::move (newShaper);
}
} // namespace juce

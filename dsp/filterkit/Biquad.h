#pragma once

#include "dsp/filterkit/ShapingCurves.h"

#include <functional>

namespace juce
{
/** A second-order filter in transposed direct form II, whose state passes through a shaping function on every sample.
    It belongs to one thread, and processing allocates nothing.
*/
class Biquad
{
public:
    using Shaper = std::function<float (float)>;

    /** Normalised, so that a0 is 1. */
    struct Coefficients
    {
        float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    };

    virtual ~Biquad() = default;

    /** Clears the filter's memory. The rate must be above 0. */
    virtual void reset (double newSampleRate);

    virtual float processSample (float input);

    /** For a subclass that holds resources: a biquad has none. */
    virtual void releaseResources() {}

    /** Filters in place. `data` must hold `numSamples`; a count of 0 or less does nothing. */
    virtual void processBlock (float* data, int numSamples);

    /** The coefficients must be finite. The filter's memory is kept. */
    void setCoefficients (const Coefficients& newCoefficients) noexcept { coefficients = newCoefficients; }

    /** The shaper must not be empty. May allocate. */
    void setShaper (Shaper newShaper);

    float getSampleRate() const noexcept { return sampleRate; }

private:
    float sampleRate = 48000.0f;
    Coefficients coefficients;
    float state1 = 0.0f, state2 = 0.0f;
    Shaper shaper = XLV::shaping::identity;
};
} // namespace juce

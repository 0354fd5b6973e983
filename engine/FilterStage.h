#pragma once

namespace delaycore
{
/** A second-order section in direct form I, on floats or on vectors of them. */
template <typename Sample>
struct Biquad
{
    Sample processSample (Sample x) noexcept
    {
        const auto y = b0 * x + b1 * x1 + b2 * x2 + a1 * y1 + a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    /** The feedback terms are added, so their signs are the opposite of the textbook's. */
    Sample a1 = 0.0f, a2 = 0.0f;
    Sample b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;
    Sample x1 = 0.0f, x2 = 0.0f;
    Sample y1 = 0.0f, y2 = 0.0f;
};

/** One of a channel's filters, with its designers. It belongs to the audio thread.

    Frequencies are fractions of the sample rate, and every design holds them at or below maxFrequency.
*/
struct FilterStage : Biquad<float>
{
    enum DesignType : int
    {
        butterworthLowPass,
        butterworthHighPass,
        bandPass,
        peaking,
        lowShelf,
        highShelf,
        dampedLowPass,
        resonantLowPass,
        resonantHighPass,
        resonantAllPass,
        resonantBandPass
    };

    static constexpr float maxFrequency = 0.49f;

    /** Returns to passing the input through. */
    void reset() noexcept { *this = {}; }

    void clearState() noexcept { x1 = x2 = y1 = y2 = 0; }

    /** Input and output may be the same block. */
    void process (const float* input, float* output, int numSamples) noexcept;

    /** Prewarped designs for the types up to dampedLowPass; any other type passes the input through. */
    void design (int type, float frequency, float q, float gainDb) noexcept;

    /** Designs that cost one sine, with a resonance from 0 to below 1. The types up to highShelf go to design() at 0
       dB, and a type without a resonant form gives the low-pass.
    */
    void designResonant (int type, float frequency, float q) noexcept;
};
} // namespace delaycore

/*
 * Computes biquad coefficients for two families of filters and runs single stages over a buffer.
 * design() builds an analogue prototype, takes it through the bilinear transform and scales it so
 * that the leading denominator term is 1. designResonant() passes the classic types on to design()
 * and places the poles of the others directly. Frequencies are fractions of the sample rate, and
 * a1 and a2 are stored with their signs turned, so the denominator reads 1 - a1/z - a2/z^2.
 */
#include "engine/FilterStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace delaycore
{
namespace
{
/** The coefficients of 1, 1/z and 1/z^2. */
struct Polynomial
{
    float c0, c1, c2;
};

struct TransferFunction
{
    Polynomial numerator, denominator;
};

float toHalfAngle (float frequency) noexcept
{
    return static_cast<float> (std::min (frequency, FilterStage::maxFrequency) * std::numbers::pi);
}

/** The bilinear transform of an analogue quadratic, given its three terms at the prewarped frequency. */
Polynomial bilinear (float high, float band, float low) noexcept
{
    return { high + band + low, 2 * (low - high), high - band + low };
}

/** A cut is the inverse of the boost by as many decibels. */
TransferFunction boostOrCut (Polynomial boosted, Polynomial flat, float gainDb) noexcept
{
    // The caller takes the gain from the size of gainDb alone, so -6 dB also arrives as a factor
    // of about 2, and swapping the fraction turns it into a half.
    return gainDb >= 0 ? TransferFunction { boosted, flat } : TransferFunction { flat, boosted };
}

TransferFunction getTransferFunction (int type, float frequency, float q, float gainDb) noexcept
{
    // A quarter of the sample rate gives k = 1. Towards half the rate the tangent grows without
    // bound, which is why the angle is capped.
    const auto k = std::tan (toHalfAngle (frequency));
    const auto kSquared = k * k;
    const auto gain = std::pow (10.0f, std::abs (gainDb) * 0.05f);
    const auto shelfBand = std::sqrt (2 * gain) * k;
    const auto butterworth = bilinear (1, std::numbers::sqrt2_v<float> * k, kSquared);
    const auto flat = [&] { return bilinear (1, k / q, kSquared); };

    switch (type)
    {
        case FilterStage::butterworthLowPass:
            return { bilinear (0, 0, kSquared), butterworth };
        case FilterStage::butterworthHighPass:
            return { bilinear (1, 0, 0), butterworth };
        case FilterStage::bandPass:
            return { bilinear (0, k, 0), butterworth };
        case FilterStage::peaking:
            return boostOrCut (bilinear (1, gain * (k / q), kSquared), flat(), gainDb);
        case FilterStage::lowShelf:
            return boostOrCut (bilinear (1, shelfBand, gain * kSquared), flat(), gainDb);
        case FilterStage::highShelf:
            return boostOrCut (bilinear (gain, shelfBand, kSquared), flat(), gainDb);
        case FilterStage::dampedLowPass:
            // Here q has to be above 1 for any damping: at 2 the band term is 2k, which makes both
            // analogue poles coincide.
            return { bilinear (0, 0, kSquared), bilinear (1, (2 * q - 2) * k, kSquared) };
        default:
            return { { 1, 0, 0 }, { 1, 0, 0 } };
    }
}

void setNumerator (FilterStage& stage, Polynomial numerator, float scale) noexcept
{
    stage.b0 = numerator.c0 * scale;
    stage.b1 = numerator.c1 * scale;
    stage.b2 = numerator.c2 * scale;
}
} // namespace

void FilterStage::process (const float* input, float* output, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        output[i] = processSample (input[i]);
}

void FilterStage::design (int type, float frequency, float q, float gainDb) noexcept
{
    const auto [numerator, denominator] = getTransferFunction (type, frequency, q, gainDb);
    const auto scale = 1 / denominator.c0;

    setNumerator (*this, numerator, scale);
    a1 = -denominator.c1 * scale;
    a2 = -denominator.c2 * scale;
}

void FilterStage::designResonant (int type, float frequency, float q) noexcept
{
    // This relies on the order of the type constants. The gain of 0 dB makes a peaking filter pass
    // its input unchanged.
    if (type >= butterworthLowPass && type <= highShelf)
        return design (type, frequency, q, 0);

    const auto s = 2 * std::sin (toHalfAngle (frequency));
    // At q = 0 both poles sit at 1 - s. At q = 1 the damping is gone, a2 is -1 and the poles reach
    // the unit circle, so q has to stay below 1 for the ringing to fade.
    const auto damping = (1 - q) * (2 - s) * s;

    a1 = 2 - s * s - damping;
    a2 = damping - 1;

    // For a few tens of hertz at several hundred kilohertz, s * s is lost in rounding, which can push a pole past 1.
    while (static_cast<double> (a1) + a2 >= 1)
        a1 = std::nextafter (a1, 0.0f);

    switch (type)
    {
        case resonantHighPass:
            // Uses a1 after its correction, so the gain at half the sample rate is exactly 1 in
            // theory.
            return setNumerator (*this, { 1, -2, 1 }, (a1 + 1 - a2) / 4);
        case resonantAllPass:
            // The denominator in reverse order, which gives a gain of 1 at every frequency.
            return setNumerator (*this, { -a2, -a1, 1 }, 1);
        case resonantBandPass:
            // The peak gain is 1 / (1 - q): 1 without resonance and 2 at q = 0.5.
            return setNumerator (*this, { 1, 0, -1 }, (2 - s) * s / 2);
        default:
            // Since 1 - a1 - a2 equals s * s before rounding, this gives a gain of 1 at zero
            // frequency.
            return setNumerator (*this, { 1, 2, 1 }, s * s / 4);
    }
}
} // namespace delaycore

/*
 * Re-derives a biquad's coefficients for a sample rate from its analogue prototype; at exactly 48
 * kHz the given coefficients are taken unchanged.
 */
#include "dsp/filterkit/SecondOrderIIRFilter.h"

#include <cmath>

namespace
{
constexpr double designRate = 48000.0;
}

SecondOrderIIRFilter::SecondOrderIIRFilter (const Coefficients& designedAt48k, const Prototype& analoguePrototype)
    : coefficients (designedAt48k), coefficientsAt48k (designedAt48k), prototype (analoguePrototype)
{
}

void SecondOrderIIRFilter::prepareToPlay (double sampleRate, int numChannels)
{
    state1.assign ((std::size_t) numChannels, 0.0);
    state2.assign ((std::size_t) numChannels, 0.0);
    coefficients = sampleRate == designRate ? coefficientsAt48k : deriveCoefficients (sampleRate);
}

SecondOrderIIRFilter::Coefficients SecondOrderIIRFilter::deriveCoefficients (double sampleRate) const
{
    // The bilinear transform, warped so that the section's frequency stays where it is.
    const auto& [q, highGain, bandGain, lowGain, warpAngle] = prototype;
    // The angle becomes pi times the section's frequency over the new rate, so 96 kHz halves it.
    // At twice the section's frequency it reaches pi / 2, where the tangent has its pole; hence
    // the lower limit on the rate.
    const auto k = std::tan (warpAngle * designRate / sampleRate);
    const auto kSquared = k * k;
    const auto a0 = k / q + 1.0 + kSquared;

    return { .b0 = (highGain + k * bandGain / q + lowGain * kSquared) / a0,
             .b1 = 2.0 * (lowGain * kSquared - highGain) / a0,
             .b2 = (highGain - k * bandGain / q + lowGain * kSquared) / a0,
             .a1 = 2.0 * (kSquared - 1.0) / a0,
             .a2 = (1.0 - k / q + kSquared) / a0 };
}

#pragma once

#include <vector>

/** The coefficients and memory of a pre-filter that was designed at 48 kHz and keeps its analogue response at other
    rates. Its user runs the samples through them. It belongs to one thread.
*/
class SecondOrderIIRFilter
{
public:
    /** Normalised, so that a0 is 1. */
    struct Coefficients
    {
        bool operator== (const Coefficients&) const = default;

        double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    /** (highGain s^2 + bandGain s / q + lowGain) / (s^2 + s / q + 1), with s relative to the section's frequency. */
    struct Prototype
    {
        double q, highGain, bandGain, lowGain;

        /** Pi times the section's frequency over 48 kHz. */
        double warpAngle;
    };

    /** Both must describe the same filter, and its Q must be above 0. */
    SecondOrderIIRFilter (const Coefficients& designedAt48k, const Prototype& analoguePrototype);
    virtual ~SecondOrderIIRFilter() = default;

    /** Derives the coefficients and clears the memory. The rate must exceed twice the section's frequency, and the
        channel count must not be negative. Allocates.
    */
    virtual void prepareToPlay (double sampleRate, int numChannels);

    virtual void releaseResources() {}

    /** For the prepared rate. */
    Coefficients coefficients;

    /** One entry for each prepared channel. */
    std::vector<double> state1, state2;

private:
    Coefficients deriveCoefficients (double sampleRate) const;

    Coefficients coefficientsAt48k;
    Prototype prototype;
};

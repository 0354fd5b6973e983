#include "dsp/filterkit/EQFilter.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace juce
{
namespace
{
// A band is designed anew for every sample of a ramp, so the trigonometry is approximated.
using FastMath = dsp::FastMathApproximations;

float getAngle (float frequencyHz, float sampleRate) noexcept
{
    return MathConstants<float>::twoPi * frequencyHz / sampleRate;
}

/** The bilinear transform's constant, warped to be exact at this frequency. */
float getWarping (float frequencyHz, float sampleRate) noexcept
{
    return 1.0f / FastMath::tan (getAngle (frequencyHz, sampleRate) * 0.5f);
}

/** The poles of a resonator whose bandwidth term is `damping`, with the zeros left to be set over `divisor`. */
struct Resonator
{
    Resonator (float warping, float damping) noexcept
        : kSquared (warping * warping),
          divisor (damping + kSquared + 1.0f),
          a1 (2.0f * (1.0f - kSquared) / divisor),
          a2 ((kSquared - damping + 1.0f) / divisor)
    {
    }

    float kSquared, divisor, a1, a2;
};

/** A low shelf is a high one reflected about a quarter of the rate: `side` is 1 for high and -1 for low. */
Biquad::Coefficients makeShelf (float angle, float q, float linearGain, float side) noexcept
{
    const auto amplitude = std::sqrt (linearGain);
    const auto minus = amplitude - 1.0f;
    const auto plus = amplitude + 1.0f;
    const auto cosine = side * FastMath::cos (angle);
    const auto beta = std::sqrt (amplitude) * FastMath::sin (angle) / q;
    const auto divisor = plus - minus * cosine + beta;

    return { .b0 = amplitude * (plus + minus * cosine + beta) / divisor,
             .b1 = side * -2.0f * amplitude * (minus + plus * cosine) / divisor,
             .b2 = amplitude * (plus + minus * cosine - beta) / divisor,
             .a1 = side * 2.0f * (minus - plus * cosine) / divisor,
             .a2 = (plus - minus * cosine - beta) / divisor };
}
} // namespace

EQFilter::Designer EQFilter::makeDesigner (Design design)
{
    return [this, design] (float frequencyHz, float bandQ, float linearGain)
    {
        switch (design)
        {
            case Design::peak:
                return designPeak (frequencyHz, bandQ, linearGain);
            case Design::lowShelf:
                return designLowShelf (frequencyHz, bandQ, linearGain);
            case Design::highShelf:
                return designHighShelf (frequencyHz, bandQ, linearGain);
            case Design::notch:
                return designNotch (frequencyHz, bandQ);
            case Design::lowPass:
                return designLowPass (frequencyHz, bandQ);
            case Design::highPass:
                return designHighPass (frequencyHz, bandQ);
        }
    };
}

void EQFilter::designPeak (float frequencyHz, float bandQ, float linearGain) noexcept
{
    // A boost widens the zeros and a cut the poles, so that the two mirror each other.
    const auto warping = getWarping (frequencyHz, getSampleRate());
    const auto damping = warping / bandQ;
    const auto zeroDamping = linearGain > 1.0f ? damping * linearGain : damping;
    const Resonator poles (warping, linearGain < 1.0f ? damping / linearGain : damping);

    setCoefficients ({ .b0 = (zeroDamping + poles.kSquared + 1.0f) / poles.divisor,
                       .b1 = poles.a1,
                       .b2 = (poles.kSquared - zeroDamping + 1.0f) / poles.divisor,
                       .a1 = poles.a1,
                       .a2 = poles.a2 });
}

void EQFilter::designLowShelf (float frequencyHz, float bandQ, float linearGain) noexcept
{
    setCoefficients (makeShelf (getAngle (frequencyHz, getSampleRate()), bandQ, linearGain, -1.0f));
}

void EQFilter::designHighShelf (float frequencyHz, float bandQ, float linearGain) noexcept
{
    setCoefficients (makeShelf (getAngle (frequencyHz, getSampleRate()), bandQ, linearGain, 1.0f));
}

void EQFilter::designNotch (float frequencyHz, float bandQ) noexcept
{
    const auto angle = getAngle (frequencyHz, getSampleRate());
    const auto alpha = FastMath::sin (angle) / (2.0f * bandQ);
    const auto divisor = 1.0f + alpha;
    const auto outer = 1.0f / divisor;
    const auto middle = -2.0f * FastMath::cos (angle) / divisor;

    setCoefficients ({ outer, middle, outer, middle, (1.0f - alpha) / divisor });
}

void EQFilter::designLowPass (float frequencyHz, float bandQ) noexcept
{
    const auto warping = getWarping (frequencyHz, getSampleRate());
    const Resonator poles (warping, warping / bandQ);
    const auto b0 = 1.0f / poles.divisor;

    setCoefficients ({ b0, 2.0f * b0, b0, poles.a1, poles.a2 });
}

void EQFilter::designHighPass (float frequencyHz, float bandQ) noexcept
{
    const auto warping = getWarping (frequencyHz, getSampleRate());
    const Resonator poles (warping, warping / bandQ);
    const auto b0 = poles.kSquared / poles.divisor;

    setCoefficients ({ b0, -2.0f * b0, b0, poles.a1, poles.a2 });
}
} // namespace juce

#pragma once

#include <algorithm>
#include <cmath>

/** Waveshapers that take any finite sample. Each converts to a `juce::Biquad::Shaper`. */
namespace XLV::shaping
{
inline float identity (float x) noexcept
{
    return x;
}

inline float magnitude (float x) noexcept
{
    return std::abs (x);
}

inline float doubledPositivePart (float x) noexcept
{
    return 2.0f * std::max (x, 0.0f);
}

/** Passes through the origin and levels off at -5. Overflows above an input of about 45. */
inline float exponential (float x) noexcept
{
    constexpr float steepness = 1.9305019f, depth = 5.0f;
    return (std::exp (steepness * x) - 1.0f) * depth;
}

inline float hardClip (float x) noexcept
{
    return std::clamp (x, -1.0f, 1.0f);
}

/** Reaches full scale at an input of 1, with no slope left. */
inline float cubicSoftClip (float x) noexcept
{
    if (std::abs (x) > 1.0f)
        return std::copysign (1.0f, x);

    return (x - x * x * x / 3.0f) * 1.5f;
}

inline float hyperbolicTangent (float x) noexcept
{
    return std::tanh (x);
}
} // namespace XLV::shaping

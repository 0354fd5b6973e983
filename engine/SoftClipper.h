#pragma once

#include "common/Relaxed.h"

#include <span>

namespace delaycore
{
/** The saturation of the delay line's storage: a gentle low-pass, then a curve that bends to a different limit on each
    side. The drive may be set from any thread; the rest belongs to the audio thread.
*/
class SoftClipper
{
public:
    SoftClipper() noexcept { setDrive (0); }

    /** From 0, which limits at +0.7 and -0.5, to 1, which limits at +0.1 and -0.1. */
    void setDrive (float drive) noexcept;

    void reset() noexcept { filterState = previousInput = 0; }
    void process (std::span<float> samples) noexcept;

private:
    /** A parabola that leaves the straight line at the knee and levels out at the end, where it meets the limit. */
    struct Bend
    {
        void set (float limit, float kneeFraction) noexcept;

        Relaxed<float> knee, end, curve;
    };

    Bend upper, lower;
    float filterState = 0;
    float previousInput = 0;
};
} // namespace delaycore

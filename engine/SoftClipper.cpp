#include "engine/SoftClipper.h"

#include <algorithm>

namespace delaycore
{
void SoftClipper::Bend::set (float limit, float kneeFraction) noexcept
{
    const auto newKnee = limit * kneeFraction * 0.99f;
    const auto newCurve = 0.25f / (limit - newKnee);

    knee = newKnee;
    curve = newCurve;
    end = (2 * newCurve * newKnee + 1) / (2 * newCurve);
}

void SoftClipper::setDrive (float drive) noexcept
{
    // The sides differ so as to add even harmonics.
    upper.set (0.7f - 0.6f * drive, 1 - 0.85f);
    lower.set (0.4f * drive - 0.5f, 0.6f);
}

void SoftClipper::process (std::span<float> samples) noexcept
{
    const float upperKnee = upper.knee, upperEnd = upper.end, upperCurve = upper.curve;
    const float lowerKnee = lower.knee, lowerEnd = lower.end, lowerCurve = lower.curve;
    auto state = filterState, previous = previousInput;

    for (auto& sample : samples)
    {
        state = (0.75f * previous + sample) * 0.5f + state * 0.5f;
        previous = sample;

        const auto held = std::min (std::max (state, lowerEnd), upperEnd);
        const auto above = std::max (held, upperKnee) - upperKnee;
        const auto below = std::min (held, lowerKnee) - lowerKnee;
        sample = held - upperCurve * (above * above) - lowerCurve * (below * below);
    }

    filterState = state;
    previousInput = previous;
}
} // namespace delaycore

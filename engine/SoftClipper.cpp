#include "engine/SoftClipper.h"

#include "engine/Float4.h"

namespace delaycore
{
namespace
{
/** The low-pass is v[n] = 0.5 (x[n] + 0.75 x[n - 1]) + 0.5 v[n - 1]: a gain of 1.75 at DC and 1/12 at half the clock.
 */
constexpr float zero = 0.75f;
constexpr float pole = 0.5f;
constexpr float polePowers[] { pole, pole* pole, pole* pole* pole, pole* pole* pole* pole };

/** The next four values of the low-pass, its recursion unrolled so that only the last sum waits for the four before. */
Float4 filterFour (Float4 inputs, Float4 previousInputs, Float4 state) noexcept
{
    const auto fresh = (zero * inputs.stepBack (previousInputs) + inputs) * (1 - pole);
    const auto overTwo = fresh + pole * fresh.stepBack (0.0f);
    const auto overFour = overTwo + pole * pole * Float4::pick<0, 0, 0, 1> (0.0f, overTwo);
    return overFour + Float4::load (polePowers) * state;
}
} // namespace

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
    const Float4 upperKnee = upper.knee.get(), upperEnd = upper.end.get(), upperCurve = upper.curve.get();
    const Float4 lowerKnee = lower.knee.get(), lowerEnd = lower.end.get(), lowerCurve = lower.curve.get();

    const auto clip = [&] (Float4 values)
    {
        const auto held = values.clamped (lowerEnd, upperEnd);
        const auto above = greater (held, upperKnee) - upperKnee;
        const auto below = lesser (held, lowerKnee) - lowerKnee;
        return held - upperCurve * (above * above) - lowerCurve * (below * below);
    };

    Float4 state = filterState, previous = previousInput;

    for (; samples.size() >= 4; samples = samples.subspan (4))
    {
        const auto inputs = Float4::load (samples.data());
        const auto filtered = filterFour (inputs, previous, state);
        clip (filtered).store (samples.data());
        state = filtered.spread<3>();
        previous = inputs.spread<3>();
    }

    for (auto& sample : samples)
    {
        state = (zero * previous + sample) * (1 - pole) + pole * state;
        previous = sample;
        sample = clip (state).first();
    }

    filterState = state.first();
    previousInput = previous.first();
}
} // namespace delaycore

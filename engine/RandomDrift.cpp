/*
 * Makes a slow random level, one step per chunk. next() moves the phase on, a wrap makes draw()
 * pick a target and a rate for the coming period, and two one-pole stages smooth the way there.
 * follow() copies the generator's state, so that two drifts draw from the same sequence.
 */
#include "engine/RandomDrift.h"

#include "engine/Phase.h"

#include <algorithm>

namespace delaycore
{
namespace
{
constexpr std::uint32_t multiplier = 872482051;
constexpr std::uint32_t levelMask = 0x66553321;
constexpr std::uint32_t rateMask = 0x66553320;
constexpr float secondStageSmoothing = 0.03f;

/** After a period shorter than this factor makes it, the top bits of the level stay, so it moves only a little. */
constexpr float smallMoveRateFactor = 1.2f;

float toUnitRange (std::uint32_t word) noexcept
{
    return static_cast<float> (word) / static_cast<float> (fullTurn);
}
} // namespace

float RandomDrift::next (int numSamples) noexcept
{
    const auto oldPhase = phase;
    phase += truncateToPhase (static_cast<float> (static_cast<std::uint32_t> (numSamples) * step) * rateFactor);

    if (phase < oldPhase)
        draw();

    firstStage += (target - firstStage) * smoothing;
    output += (firstStage - output) * secondStageSmoothing;
    return output;
}

void RandomDrift::draw() noexcept
{
    const auto word = (state * multiplier) ^ levelMask;
    // The shift leaves the top two bits of the last draw alone, so the level moves by less than a
    // quarter.
    lastRaw = rateFactor > smallMoveRateFactor ? (word >> 2) ^ lastRaw : word;
    target = toUnitRange (lastRaw);

    state = (word * multiplier) ^ rateMask;
    // Words below 3/8 of the range give 1 and those above 7/8 give 2; halfway gives 1.25.
    rateFactor = std::clamp (2 * toUnitRange (state) + 0.25f, 1.0f, 2.0f);
}

void RandomDrift::follow (const RandomDrift& leader, std::uint32_t phaseOffset) noexcept
{
    state = leader.state;
    rateFactor = leader.rateFactor;
    phase = leader.phase + phaseOffset;

    if (phaseOffset == 0)
    {
        target = leader.target;
        firstStage = leader.firstStage;
        output = leader.output;
    }
}
} // namespace delaycore

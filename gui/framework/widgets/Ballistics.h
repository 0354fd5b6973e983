#pragma once

namespace XLV
{
/** One step of a displayed value towards its target. `attack` applies on the way up and `release` on the way down;
    each is the share of the distance that a step covers, so 1 jumps and 0 freezes.
*/
constexpr float stepTowards (float current, float target, float attack, float release) noexcept
{
    const auto share = current > target ? release : attack;
    return (float) ((1.0 - (double) share) * (double) current + (double) (share * target));
}
} // namespace XLV

#pragma once

#include <cmath>
#include <cstdint>

namespace delaycore
{
/** Clocks are unsigned 32-bit phases that wrap once a period. */
inline constexpr double fullTurn = 4294967296.0;

/** The low 32 bits of a value's whole part. Unlike a cast it is defined for every value: NaN and infinity give 0. */
inline std::uint32_t truncateToPhase (double value) noexcept
{
    if (std::abs (value) >= fullTurn)
        value = std::fmod (value, fullTurn);

    return std::isnan (value) ? 0 : static_cast<std::uint32_t> (static_cast<std::int64_t> (value));
}
} // namespace delaycore

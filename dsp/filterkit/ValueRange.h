#pragma once

#include <cmath>

namespace XLV
{
/** Maps values between two bounds, which must differ, onto 0 to 1 and back. Nothing is clamped. */
struct ValueRange
{
    double linearNormalise (double value) const noexcept { return (value - low) / (high - low); }
    double linearFromNormalised (double proportion) const noexcept { return (high - low) * proportion + low; }

    /** Rounds to a whole number, a half upwards. */
    double roundedLinearFromNormalised (double proportion) const noexcept
    {
        return std::floor (linearFromNormalised (proportion) + 0.5);
    }

    /** For a range whose bounds are base-2 logarithms already. The value must be above 0. */
    double log2Normalise (double value) const noexcept { return linearNormalise (std::log2 (value)); }

    /** The value and both bounds must be above 0. */
    double logBase15Normalise (double value) const noexcept
    {
        return getExponents().linearNormalise (toExponent (value));
    }

    /** Both bounds must be above 0. */
    double logBase15FromNormalised (double proportion) const noexcept
    {
        return std::pow (base, getExponents().linearFromNormalised (proportion));
    }

    double low = 0.0, high = 1.0;

private:
    static constexpr double base = 1.5;

    static double toExponent (double value) noexcept { return std::log (value) / std::log (base); }
    ValueRange getExponents() const noexcept { return { toExponent (low), toExponent (high) }; }
};
} // namespace XLV

/*
 * Fills the rows of windowed-sinc weights, and skips the work when the cutoff is the one already
 * built.
 */
#include "engine/InterpolationTable.h"

#include <cmath>
#include <numbers>

namespace delaycore
{
namespace
{
constexpr int centreTap = 7;
// Offsets run from -8 to 8, so a width of 17 keeps them inside the window, which ends at 8.5 on
// either side.
constexpr double windowWidth = InterpolationTable::numTaps + 1;

double sinc (double x) noexcept
{
    return x == 0 ? 1 : std::sin (x) / x;
}

/** A four-term cosine window that peaks at an offset of 0. */
double window (double offset) noexcept
{
    const auto u = (offset / windowWidth + 0.5) * 2 * std::numbers::pi;

    return 0.347812351329 - 0.479308096071 * std::cos (u) + 0.156372206796 * std::cos (2 * u)
           - 0.016507345805 * std::cos (3 * u);
}
} // namespace

void InterpolationTable::build (double cutoff) noexcept
{
    if (cutoff == builtCutoff)
        return;

    builtCutoff = cutoff;

    // The extra last row is a whole sample on: row 0 moved by one tap. Row r + 1 therefore exists
    // for r up to 255.
    for (std::size_t position = 0; position < rows.size(); ++position)
    {
        auto offset = -centreTap - static_cast<double> (position) / numPositions;

        for (auto& tap : rows[position])
        {
            tap = static_cast<float> (window (offset) * sinc (offset * std::numbers::pi * cutoff) * cutoff);
            ++offset;
        }
    }
}
} // namespace delaycore

/*
 * Smooths a level with a coefficient looked up by the input, then limits how far below the floor
 * the returned value can fall. The limit does not feed back into the stored level.
 */
#include "dsp/filterkit/LevelFollower.h"

#include <algorithm>
#include <utility>

namespace XLV
{
namespace
{
constexpr double maxDepthBelowFloor = 24.0;
}

void LevelFollower::setTables (int entriesPerUnit, int numEntries, std::vector<double> rising,
                               std::vector<double> falling)
{
    tableResolution = entriesPerUnit;
    tableSize = numEntries;
    riseTable = std::move (rising);
    fallTable = std::move (falling);
}

double LevelFollower::follow (double input, double floor) noexcept
{
    const auto& table = input > level ? riseTable : fallTable;
    const auto index = (std::size_t) std::clamp (tableResolution * input, 0.0, tableSize - 1.0);
    const auto kept = index < table.size() ? table[index] : 0.0;

    level = (1.0 - kept) * input + kept * level;

    if (level >= floor)
        return level;

    // A level 24 below the floor gives 24 - 24 / 2 = 12, so floor - 12 is returned.
    return floor - (maxDepthBelowFloor - maxDepthBelowFloor / ((floor - level) / maxDepthBelowFloor + 1.0));
}
} // namespace XLV

#pragma once

#include <vector>

namespace XLV
{
/** A one-pole smoother that looks up its coefficient by the input's level, in one table while rising and another while
    falling. It belongs to one thread.
*/
class LevelFollower
{
public:
    /** An input selects the entry at `entriesPerUnit` times its value, kept below `numEntries`, which must be at least
        1. An entry is the share of the old level that a step keeps; one that a table lacks counts as 0. Frees the
        previous tables.
    */
    void setTables (int entriesPerUnit, int numEntries, std::vector<double> rising, std::vector<double> falling);

    void setLevel (double newLevel) noexcept { level = newLevel; }

    /** Steps towards the input and returns the level, softly limited so as to stay within 24 of the floor when it is
        below it. Both arguments must be finite, and the tables must have been set.
    */
    double follow (double input, double floor) noexcept;

private:
    double level = 0.0;
    int tableResolution = 1, tableSize = 1;
    std::vector<double> riseTable, fallTable;
};
} // namespace XLV

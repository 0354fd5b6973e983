#pragma once

#include <array>
#include <cstddef>

namespace delaycore
{
/** A windowed sinc at 256 positions between two samples: row r is centred on tap 7 + r / 256.

    Its cutoff depends on the sample rate, so each engine has its own, and builds it only while it is not playing.
*/
class InterpolationTable
{
public:
    static constexpr int numTaps = 16;
    static constexpr int numPositions = 256;

    /** The cutoff is a fraction of the audio band. Building for the present cutoff again costs nothing. */
    void build (double cutoff) noexcept;

    const float* getRow (std::size_t position) const noexcept { return rows[position].data(); }

private:
    /** A row is exactly one cache line. */
    alignas (64) std::array<std::array<float, numTaps>, numPositions + 1> rows {};
    double builtCutoff = 0;
};
} // namespace delaycore

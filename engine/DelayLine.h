#pragma once

#include "common/Relaxed.h"
#include "engine/Chunk.h"
#include "engine/InterpolationTable.h"

#include <array>
#include <cstdint>
#include <span>

namespace delaycore
{
/** A delay in the manner of a bucket brigade: audio is resampled at a variable clock into a ring, and resampled back a
    fixed number of clocked samples later. Changing the clock therefore changes the pitch of all that the ring holds.

    Relaxed fields may be set from any thread; the rest belongs to the audio thread.
*/
class DelayLine
{
public:
    static constexpr int longLoop = 16384;
    static constexpr int shortLoop = 1024;

    void buildInterpolationTable (double cutoff) noexcept { table.build (cutoff); }

    void setClockRate (float hz) noexcept;

    /** Sets the clock's period in audio samples, as far as the phases can express it. */
    void setClockRatio (double ratio) noexcept;

    /** In clocked samples. The delay jumps to the new length, and the ring keeps its contents. */
    void setLoopLength (int length) noexcept { loopLength = length; }

    /** Resamples up to maxChunkSize samples into the ring, and returns the number of clocked samples that made. */
    int writeClocked (const float* input, int numSamples) noexcept;

    /** Resamples the ring back to audio. It keeps its distance by being given the same sizes as writeClocked(). */
    void readClocked (float* output, int numSamples) noexcept;

    /** The gains of the clocked samples at even and at odd places in the ring. */
    std::array<Relaxed<float>, 2> clockModGain { 0.75f, 0.25f };

protected:
    explicit DelayLine (InterpolationTable& tableToUse) noexcept : table (tableToUse) {}

    void prepareLine (float newSampleRate) noexcept;
    void followLoopLength() noexcept;

    /** The newest clocked samples in order, as two runs because the ring may end among them. */
    std::array<std::span<float>, 2> getNewest (int count) noexcept;

    float sampleRate = 0;
    float clockRate = 0;

    /** The leak of the integrator that turns the steps between clocked samples back into levels. */
    float decay = 0;

    /** Added to alternate clocked samples as they are read. */
    std::array<float, 2> clockLeak {};

private:
    static constexpr int numTaps = InterpolationTable::numTaps;

    InterpolationTable& table;

    Relaxed<int> loopLength = longLoop;
    int lastLoopLength = 0;

    /** The time from the start of the next chunk to the next tick, in audio samples with 25 bits of fraction. */
    std::uint64_t writePhase = 0, readPhase = 0;
    std::uint32_t phaseIncrement = 0;

    /** The last numTaps input samples, oldest first, and room for a chunk after them. */
    std::array<float, numTaps + maxChunkSize> writeHistory {};

    /** The band-limited steps still to be emitted, next first. */
    std::array<float, numTaps> readAccumulators {};
    float readPrevious = 0;
    float integrator = 0;

    std::uint16_t writeIndex = 0, readIndex = 0;
    std::array<float, UINT16_MAX + 1> buffer {};
};
} // namespace delaycore

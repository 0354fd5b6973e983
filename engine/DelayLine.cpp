/*
 * Writes audio into a ring at a variable clock and reads it back a loop length later, using the
 * same table of band-limited kernels both ways. Writing interpolates the input at each tick;
 * reading turns each change between clocked samples into an impulse and integrates them. Both
 * sides step through time by the same phaseIncrement, so the clock must not change between writing
 * and reading a chunk, or their distance would drift. The 16-bit indices wrap exactly at the end
 * of the ring.
 */
#include "engine/DelayLine.h"

#include "engine/Float4.h"

#include <algorithm>

namespace delaycore
{
namespace
{
constexpr int fractionBits = 25;
constexpr int positionBits = 8;
constexpr std::uint64_t oneSample = 1 << fractionBits;

static_assert (InterpolationTable::numPositions == 1 << positionBits);
static_assert (InterpolationTable::numTaps == 16, "The kernels are written out as four vectors");

/** The slowest clock whose period fits the phase increment, and one fast enough that a chunk still fits the ring. */
constexpr double maxClockRatio = 127;
constexpr double minClockRatio = 1.0 / 1024;

/** A rate that no delay time asks for, so that the first one set is taken as a change. */
constexpr float unsetClockRate = 454545;

std::size_t getPosition (std::uint64_t phase) noexcept
{
    // The top 8 bits of the fraction choose the row: a phase of 1.5 samples shifts down to 384,
    // which leaves row 128.
    return (phase >> (fractionBits - positionBits)) % InterpolationTable::numPositions;
}

float interpolate (const float* samples, const float* row) noexcept
{
    const auto product = [&] (int tap) { return Float4::load (samples + tap) * Float4::load (row + tap); };
    return ((product (0) + product (4)) + (product (8) + product (12))).sum();
}
} // namespace

void DelayLine::prepareLine (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    // At 48 kHz the quotient is 1.25 and is cut to 0.86, while 96 kHz gives 0.625.
    buildInterpolationTable (std::clamp<double> (60000 / sampleRate, 0.62, 0.86));

    clockRate = unsetClockRate;
    // No loop has length 0, so the next followLoopLength() places the read index afresh. The clock
    // also has to be set before the first write, whose loop ends only if phaseIncrement is above
    // zero.
    lastLoopLength = 0;

    buffer.fill (0);
    writeHistory.fill (0);
    readAccumulators.fill (0);
    writeIndex = 0;
    writePhase = readPhase = 0;
    readPrevious = integrator = 0;
}

void DelayLine::setClockRate (float hz) noexcept
{
    if (hz == clockRate)
        return;

    clockRate = hz;
    setClockRatio (static_cast<double> (sampleRate) / hz);
}

void DelayLine::setClockRatio (double ratio) noexcept
{
    // A ratio of 128 would need 33 bits. One that is not a number fails the comparison and becomes
    // the smallest ratio.
    const auto clockRatio = ratio > minClockRatio ? std::min (ratio, maxClockRatio) : minClockRatio;
    phaseIncrement = static_cast<std::uint32_t> (clockRatio * oneSample);
}

void DelayLine::followLoopLength() noexcept
{
    const int length = loopLength;

    if (length == lastLoopLength)
        return;

    lastLoopLength = length;
    // The subtraction wraps: a write index of 1000 and a length of 16384 give 50152. Clearing both
    // phases makes the two sides tick together from here on.
    readIndex = static_cast<std::uint16_t> (writeIndex - length);
    writePhase = readPhase = 0;
}

std::array<std::span<float>, 2> DelayLine::getNewest (int count) noexcept
{
    const std::span<float> ring (buffer);
    const auto beforeWrap = std::max (0, count - writeIndex);

    // With a write index of 10 and a count of 30, these are the last 20 places of the ring and
    // then its first 10. The spans point into the ring, so changes made through them are what will
    // be read later.
    return { ring.last (static_cast<std::size_t> (beforeWrap)),
             ring.first (writeIndex).last (static_cast<std::size_t> (count - beforeWrap)) };
}

int DelayLine::writeClocked (const float* input, int numSamples) noexcept
{
    auto* history = writeHistory.data();
    copyChunk (input, history + numTaps, numSamples);

    const float gains[] { clockModGain[0], clockModGain[1] };
    const auto end = static_cast<std::uint64_t> (numSamples) * oneSample;
    auto phase = writePhase;
    auto index = writeIndex;

    for (; phase < end; phase += phaseIncrement, ++index)
        buffer[index] =
            interpolate (history + phase / oneSample, table.getRow (getPosition (phase))) * gains[index & 1];

    const auto count = static_cast<std::uint16_t> (index - writeIndex);
    // What remains is the wait until the next chunk's first tick. At 1.171875 samples per tick, 4
    // samples hold 4 ticks and leave 0.6875.
    writePhase = phase - end;
    writeIndex = index;

    // Going upwards matters: in a short chunk the two ranges overlap, and each load must come
    // before a store reaches it.
    for (int tap = 0; tap < numTaps; tap += 4)
        Float4::load (history + numSamples + tap).store (history + tap);

    return count;
}

void DelayLine::readClocked (float* output, int numSamples) noexcept
{
    // Each change of level enters as a band-limited impulse, and the integrator sums these back into a staircase.
    // The pending impulses stay in registers: shifted through memory, every load would wait on the stores before it.
    auto s0 = Float4::load (&readAccumulators[0]), s1 = Float4::load (&readAccumulators[4]);
    auto s2 = Float4::load (&readAccumulators[8]), s3 = Float4::load (&readAccumulators[12]);
    auto phase = readPhase;
    auto index = readIndex;
    auto previous = readPrevious, level = integrator;

    for (int i = 0; i < numSamples; ++i)
    {
        // A fast clock ticks several times within one audio sample, a slow one skips some samples
        // altogether.
        for (; phase < oneSample; phase += phaseIncrement, ++index)
        {
            const auto sample = buffer[index] + clockLeak[(index + 1) & 1];
            const Float4 step = sample - previous;
            const auto* row = table.getRow (getPosition (phase));
            previous = sample;

            s0 = s0 + step * Float4::load (row);
            s1 = s1 + step * Float4::load (row + 4);
            s2 = s2 + step * Float4::load (row + 8);
            s3 = s3 + step * Float4::load (row + 12);
        }

        phase -= oneSample;
        output[i] = level = level * decay + s0.first();
        // Each vector takes its new last lane from the next one, so the next must not have moved
        // yet.
        s0 = s0.stepForward (s1);
        s1 = s1.stepForward (s2);
        s2 = s2.stepForward (s3);
        s3 = s3.stepForward (0.0f);
    }

    s0.store (&readAccumulators[0]);
    s1.store (&readAccumulators[4]);
    s2.store (&readAccumulators[8]);
    s3.store (&readAccumulators[12]);
    readPhase = phase;
    readIndex = index;
    readPrevious = previous;
    integrator = level;
}
} // namespace delaycore

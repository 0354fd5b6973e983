#pragma once

#include "common/Relaxed.h"

#include <cstdint>

namespace delaycore
{
/** The LFO's random shape: it draws a new level at uneven intervals and glides there through two one-pole stages.
    Relaxed fields may be set from any thread; the rest belongs to the audio thread.
*/
class RandomDrift
{
public:
    /** Advances by one chunk and returns a level between 0 and 1. */
    float next (int numSamples) noexcept;

    /** Keeps a fixed phase ahead of another drift; with no offset the two become one. */
    void follow (const RandomDrift& leader, std::uint32_t phaseOffset) noexcept;

    /** The coefficient of the first stage, per chunk. */
    Relaxed<float> smoothing = 0.05f;

    /** The least advance of the phase per sample. */
    Relaxed<std::uint32_t> step = 1u << 27;

private:
    void draw() noexcept;

    float target = 0, firstStage = 0, output = 0;
    float rateFactor = 1;

    /** About to wrap, so that the first chunk draws a level. */
    std::uint32_t phase = UINT32_MAX;
    std::uint32_t state = 0x7777;
    std::uint32_t lastRaw = 0;
};
} // namespace delaycore

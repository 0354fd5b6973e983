#pragma once

#include <array>
#include <cstdint>

namespace delaycore
{
/** A channel's last 256 output samples, on their way back to an input. It belongs to the audio thread. */
struct FeedbackRing
{
    /** The oldest samples come first. */
    float peek (int offset) const noexcept { return data[static_cast<std::uint8_t> (index + offset)]; }

    void append (const float* samples, int numSamples) noexcept
    {
        auto position = index;

        for (int i = 0; i < numSamples; ++i)
            data[position++] = samples[i];

        index = position;
    }

    std::uint8_t index = 0;
    std::array<float, UINT8_MAX + 1> data {};
};
} // namespace delaycore

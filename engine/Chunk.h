#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace delaycore
{
/** The most samples that pass between two updates of the control values. */
inline constexpr int maxChunkSize = 8;

/** Nearly every chunk is full, and a copy of a known size is two vector moves instead of a library call. */
inline void copyChunk (const float* source, float* destination, int numSamples) noexcept
{
    if (numSamples == maxChunkSize)
        std::memcpy (destination, source, maxChunkSize * sizeof (float));
    else
        std::memcpy (destination, source, static_cast<std::size_t> (numSamples) * sizeof (float));
}

/** The samples of one chunk. Arithmetic covers all of it however few are in use, as a fixed length vectorises. */
struct Chunk : std::array<float, maxChunkSize>
{
    friend Chunk operator+ (Chunk a, const Chunk& b) noexcept
    {
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] += b[i];

        return a;
    }

    friend Chunk operator* (Chunk chunk, float gain) noexcept
    {
        for (auto& sample : chunk)
            sample *= gain;

        return chunk;
    }
};
} // namespace delaycore

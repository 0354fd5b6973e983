#pragma once

#include "engine/Chunk.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace delaycore
{
/** The last 256 samples of a signal, written and read by the chunk. It belongs to the audio thread. */
class SampleRing
{
public:
    static constexpr int size = UINT8_MAX + 1;

    /** The chunk that began this many samples ago, from maxChunkSize to size. */
    Chunk read (int age) const noexcept
    {
        Chunk chunk;
        auto position = static_cast<std::uint8_t> (index - age);

        if (position <= size - maxChunkSize)
            copyChunk (&data[position], chunk.data(), maxChunkSize);
        else
            for (auto& sample : chunk)
                sample = data[position++];

        return chunk;
    }

    void append (const Chunk& chunk, int numSamples) noexcept
    {
        if (index <= size - maxChunkSize)
            copyChunk (chunk.data(), &data[index], numSamples);
        else
            for (std::size_t i = 0; i < static_cast<std::size_t> (numSamples); ++i)
                data[(index + i) % size] = chunk[i];

        index = static_cast<std::uint8_t> (index + numSamples);
    }

private:
    std::uint8_t index = 0;
    std::array<float, size> data {};
};
} // namespace delaycore

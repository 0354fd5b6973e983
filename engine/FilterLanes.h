#pragma once

#include "engine/Chunk.h"
#include "engine/FilterStage.h"
#include "engine/Float4.h"

#include <array>
#include <cstddef>

namespace delaycore
{
/** Two chunks side by side in the lanes of a vector, so that filtering both costs little more than filtering one.

    A single chunk can take both lanes, given each of its stages twice.
*/
class FilterLanes
{
public:
    FilterLanes (Chunk& firstChunk, Chunk& secondChunk, int numSamples) noexcept
        : first (firstChunk), second (secondChunk), numFrames (static_cast<std::size_t> (numSamples))
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = Float4::pair (first[i], second[i]);
    }

    void run (FilterStage& a, FilterStage& b) noexcept
    {
        const auto join = [&] (float FilterStage::*field) { return Float4::pair (a.*field, b.*field); };

        Biquad<Float4> stage { join (&FilterStage::a1), join (&FilterStage::a2), join (&FilterStage::b0),
                               join (&FilterStage::b1), join (&FilterStage::b2), join (&FilterStage::x1),
                               join (&FilterStage::x2), join (&FilterStage::y1), join (&FilterStage::y2) };

        for (std::size_t i = 0; i < numFrames; ++i)
            frames[i] = stage.processSample (frames[i]);

        split (stage.x1, a.x1, b.x1);
        split (stage.x2, a.x2, b.x2);
        split (stage.y1, a.y1, b.y1);
        split (stage.y2, a.y2, b.y2);
    }

    void writeBack() noexcept
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
            split (frames[i], first[i], second[i]);
    }

private:
    static void split (Float4 both, float& a, float& b) noexcept
    {
        a = both.first();
        b = both.second();
    }

    Chunk& first;
    Chunk& second;
    std::size_t numFrames;
    std::array<Float4, maxChunkSize> frames;
};
} // namespace delaycore

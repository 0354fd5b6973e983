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
        split (stage.y1.clamped (-maxState, maxState), a.y1, b.y1);
        split (stage.y2.clamped (-maxState, maxState), a.y2, b.y2);
    }

    void writeBack() noexcept
    {
        // Whole vectors, because a vector load stalls on lanes that were stored one by one.
        for (std::size_t i = 0; i < frames.size(); i += 4)
        {
            const auto early = Float4::pick<0, 1, 0, 1> (frames[i], frames[i + 1]);
            const auto late = Float4::pick<0, 1, 0, 1> (frames[i + 2], frames[i + 3]);
            Float4::pick<0, 2, 0, 2> (early, late).store (&first[i]);
            Float4::pick<1, 3, 1, 3> (early, late).store (&second[i]);
        }
    }

private:
    /** Above anything a signal can cause. At low sample rates, repeated jumps in frequency can pump a filter up without
        end, and from infinity it would never return.
    */
    static constexpr float maxState = 1.0e12f;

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

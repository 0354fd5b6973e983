#include "gui/framework/glow/ShadowCache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace XLV
{
namespace
{
constexpr int minRadius = 1;
constexpr int maxRadius = 254;

static_assert (255 * (maxRadius + 1) * (maxRadius + 1) < (1 << 24), "A weighted sum must be exact as a float");

/** A view of 8-bit pixels. */
struct Plane
{
    std::uint8_t* pixels;
    int width, height, lineStride;

    /** The first and the last row repeat outwards. */
    std::uint8_t* getRow (int y) const noexcept
    {
        return pixels + (std::ptrdiff_t) std::clamp (y, 0, height - 1) * lineStride;
    }
};

void transpose (Plane source, Plane target) noexcept
{
    // A band of rows at a time, so that the reads stay in the cache and the writes are runs.
    constexpr int bandHeight = 16;

    for (int top = 0; top < source.height; top += bandHeight)
    {
        const auto numRows = std::min (bandHeight, source.height - top);
        const auto* band = source.getRow (top);

        for (int x = 0; x < source.width; ++x)
        {
            auto* run = target.getRow (x) + top;

            for (int i = 0; i < numRows; ++i)
                run[i] = band[i * source.lineStride + x];
        }
    }
}

/** Writes one row and moves the kernel down by one.

    A triangle bends only at its two feet and its apex, so three rows give the change in the slope of the weighted sums,
    whatever the radius. Bytes may alias anything: without `__restrict` this would not become vector code.
*/
void emitRowAndAdvance (std::uint8_t* __restrict output, int* __restrict sums, int* __restrict slopes,
                        const std::uint8_t* leaving, const std::uint8_t* apex, const std::uint8_t* entering, int width,
                        float normalisation) noexcept
{
    for (int x = 0; x < width; ++x)
    {
        output[x] = (std::uint8_t) (int) ((float) sums[x] * normalisation);
        slopes[x] += entering[x] - 2 * apex[x] + leaving[x];
        sums[x] += slopes[x];
    }
}

void blurVertically (Plane source, Plane target, int radius)
{
    const auto width = source.width;
    const auto apexWeight = radius + 1;
    const auto totalWeight = apexWeight * apexWeight;

    juce::HeapBlock<int> storage (2 * width, true);
    auto* sums = storage.get();
    auto* slopes = sums + width;

    // Start as if every row were the first, then add what the rows below it differ by.
    const auto* first = source.getRow (0);

    for (int x = 0; x < width; ++x)
        sums[x] = first[x] * totalWeight;

    for (int y = 1; y <= radius; ++y)
    {
        const auto* row = source.getRow (y);

        for (int x = 0; x < width; ++x)
        {
            slopes[x] += row[x] - first[x];
            sums[x] += slopes[x];
        }
    }

    for (int y = 0; y < source.height; ++y)
        emitRowAndAdvance (target.getRow (y), sums, slopes, source.getRow (y - apexWeight), source.getRow (y),
                           source.getRow (y + apexWeight), width, 1.0f / (float) totalWeight);
}
} // namespace

void ShadowCache::blurSingleChannel (juce::Image& image, int radius)
{
    if (image.isNull())
        return;

    jassert (image.isSingleChannel());
    radius = std::clamp (radius, minRadius, maxRadius);

    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);
    const auto width = bitmap.width, height = bitmap.height;
    const auto numPixels = (std::size_t) width * (std::size_t) height;
    const juce::HeapBlock<std::uint8_t> scratch (2 * numPixels);

    const Plane picture { bitmap.data, width, height, bitmap.lineStride };
    const Plane turned { scratch.get(), height, width, height };
    const Plane turnedAndBlurred { scratch.get() + numPixels, height, width, height };
    const Plane turnedBack { scratch.get(), width, height, width };

    // Only a vertical pass can work on whole rows at once, so the horizontal one runs on the transposed image.
    transpose (picture, turned);
    blurVertically (turned, turnedAndBlurred, radius);
    transpose (turnedAndBlurred, turnedBack);
    blurVertically (turnedBack, picture, radius);
}
} // namespace XLV

#pragma once

#include "tools/artwork/drawing/Colour.h"

#include <array>
#include <vector>

namespace artwork
{
/** Red, green, blue and alpha, premultiplied, from 0 to 255. */
using Pixel = std::array<std::uint8_t, 4>;

/** A picture as one byte a pixel, each the index of a colour. */
struct IndexedPixels
{
    std::vector<Colour> palette;
    std::vector<std::uint8_t> indices;
};

/** Finds at most 256 colours for the pixels, by halving again and again whichever group is served worst. */
IndexedPixels reduceToPalette (const std::vector<Pixel>& pixels);
} // namespace artwork

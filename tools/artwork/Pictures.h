#pragma once

#include "tools/artwork/drawing/PngFile.h"

#include <string>

namespace artwork
{
/** One file of resources/images. Its name, with "_png" appended, is its identifier in BinaryData. */
struct Picture
{
    std::string name;
    Box area;
    std::function<void (Canvas&)> draw;
    Encoding encoding = Encoding::fullColour;
};

std::vector<Picture> allPictures();
} // namespace artwork

#pragma once

#include "tools/artwork/drawing/Canvas.h"

#include <filesystem>

namespace artwork
{
enum class Encoding
{
    fullColour,

    /** 256 colours. For filmstrips of one hue this is a fraction of the size, not least because the previous frame
        comes within the compressor's reach. */
    indexed
};

/** Throws std::runtime_error when the file cannot be written. */
void writePng (const Canvas& canvas, Encoding encoding, const std::filesystem::path& file);
} // namespace artwork

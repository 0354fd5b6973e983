/*
 * Turns a canvas into 8-bit data and hands it to libpng's simplified API. Full colour is dithered
 * and written as four bytes a pixel; indexed pictures are rounded, reduced to a palette and
 * written as one byte a pixel. Both ways undo the premultiplication last, in appendColour, which
 * serves pixels and palette entries alike.
 */
#include "tools/artwork/drawing/PngFile.h"

#include "tools/artwork/drawing/Palette.h"

#include <png.h>

#include <stdexcept>

namespace artwork
{
namespace
{
constexpr double toNearest = 0.5;

/** A dark gradient spans so few 8-bit levels that plain rounding shows bands. An ordered pattern hides them, and
    compresses far better than noise. */
double ditheredRounding (int x, int y)
{
    // The result runs from 1/32 to 31/32. A level of 20.3 becomes 21 where it is at least 0.7,
    // which holds for 5 of the 16 cells, so the area averages about 20.3.
    constexpr int pattern[4][4] { { 0, 8, 2, 10 }, { 12, 4, 14, 6 }, { 3, 11, 1, 9 }, { 15, 7, 13, 5 } };
    return (pattern[y & 3][x & 3] + 0.5) / 16;
}

Pixel toPixel (Colour colour, double rounding)
{
    // The cast cuts off the fraction, so the amount added beforehand decides which way a value
    // goes.
    const auto toByte = [rounding] (double value)
    { return (png_byte) std::clamp (value * 255 + rounding, 0.0, 255.0); };
    return { toByte (colour.red), toByte (colour.green), toByte (colour.blue), toByte (colour.alpha) };
}

/** A PNG file's colours are not premultiplied. */
void appendColour (std::vector<png_byte>& bytes, Colour colour, double rounding)
{
    Pixel pixel {};

    // An alpha that rounds to 0 leaves four zero bytes, which also avoids a division by zero.
    // Alpha is always rounded to nearest, so the dither pattern never shows in the transparency.
    if (const auto alpha = toPixel (colour, toNearest).back(); alpha > 0)
    {
        pixel = toPixel (colour * (1 / colour.alpha), rounding);
        // The division has made the alpha 1, so the real one is put back.
        pixel.back() = alpha;
    }

    bytes.insert (bytes.end(), pixel.begin(), pixel.end());
}

struct Encoded
{
    png_uint_32 format;
    std::vector<png_byte> pixels, palette;
};

Encoded encodeFullColour (const Grid<Colour>& colours)
{
    Encoded result { PNG_FORMAT_RGBA, {}, {} };
    colours.forEach ([&] (int x, int y, Point)
                     { appendColour (result.pixels, colours.at (x, y), ditheredRounding (x, y)); });
    return result;
}

Encoded encodeIndexed (const Grid<Colour>& colours)
{
    std::vector<Pixel> pixels;
    // The colours stay premultiplied while the palette is sought, so differences between nearly
    // transparent pixels count for little.
    colours.forEach ([&] (int x, int y, Point) { pixels.push_back (toPixel (colours.at (x, y), toNearest)); });

    const auto indexed = reduceToPalette (pixels);
    Encoded result { PNG_FORMAT_RGBA_COLORMAP, indexed.indices, {} };

    for (const auto colour : indexed.palette)
        appendColour (result.palette, colour, toNearest);

    return result;
}
} // namespace

void writePng (const Canvas& canvas, Encoding encoding, const std::filesystem::path& file)
{
    const auto data = (encoding == Encoding::indexed ? encodeIndexed : encodeFullColour) (canvas.getPixels());

    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.format = data.format;
    image.width = (png_uint_32) canvas.getArea().width;
    image.height = (png_uint_32) canvas.getArea().height;
    // Four bytes make an entry; in full colour the palette is empty and the count 0.
    image.colormap_entries = (png_uint_32) (data.palette.size() / sizeof (Pixel));

    // The second 0 is the row stride and tells libpng that the rows follow each other without
    // gaps. A result of 0 means failure, with the reason in the image's message.
    if (png_image_write_to_file (&image, file.string().c_str(), 0, data.pixels.data(), 0, data.palette.data()) == 0)
        throw std::runtime_error ("Cannot write " + file.string() + ": " + image.message);
}
} // namespace artwork

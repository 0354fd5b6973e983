#pragma once

#include "tools/artwork/drawing/Grid.h"
#include "tools/artwork/drawing/Paint.h"
#include "tools/artwork/drawing/Shape.h"

namespace artwork
{
/** A picture in floating point, so that any number of faint layers add up without bands. It starts transparent and
    need not start at the origin: a picture that must meet the background is drawn in the panel's coordinates. */
class Canvas
{
public:
    explicit Canvas (Box area) : pixels (area) {}

    Box getArea() const { return pixels.getArea(); }
    const Grid<Colour>& getPixels() const { return pixels; }

    void fillAll (const Paint& paint);
    void fill (const Shape& shape, const Paint& paint);

    /** A glow or a shadow: the shape under a Gaussian blur whose standard deviation is `softness`. */
    void fillBlurred (const Shape& shape, const Paint& paint, double softness);

    /** The shadow that the edge of a hollow casts into it. */
    void fillInnerShadow (const Shape& shape, Colour colour, double softness, Point offset);

    /** Lays another canvas over this one, moved down by whole pixels. */
    void draw (const Canvas& other, int offsetY);

    /** Multiplies each pixel by an opacity. */
    void fade (const std::function<double (Point)>& opacityAt);

    /** Fades out towards all four sides, so that the end of the picture never shows in a glow. */
    void fadeEdges (double margin);

private:
    void blend (int x, int y, Colour colour) { pixels.at (x, y) = colour.over (pixels.at (x, y)); }

    Grid<Colour> pixels;
};
} // namespace artwork

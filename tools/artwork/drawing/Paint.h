#pragma once

#include "tools/artwork/drawing/Colour.h"
#include "tools/artwork/drawing/Geometry.h"

#include <concepts>
#include <functional>

namespace artwork
{
/** A colour for every point: a plain colour, or any function of the position. */
class Paint
{
public:
    Paint (Colour colour) : colourAt ([colour] (Point) { return colour; }) {}

    template <std::invocable<Point> Function>
    Paint (Function function) : colourAt (std::move (function))
    {
    }

    Colour at (Point point) const { return colourAt (point); }

private:
    std::function<Colour (Point)> colourAt;
};

inline Paint verticalGradient (Box box, Colour top, Colour bottom)
{
    return [=] (Point point) { return mix (top, bottom, ramp (box.y, box.bottom(), point.y)); };
}
} // namespace artwork

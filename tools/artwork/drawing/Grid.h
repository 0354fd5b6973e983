#pragma once

#include "tools/artwork/drawing/Geometry.h"

#include <vector>

namespace artwork
{
/** One value for each pixel that a box touches, addressed in the coordinates of that box's own plane. */
template <typename Value>
class Grid
{
public:
    explicit Grid (Box box)
        : left ((int) std::floor (box.x)),
          top ((int) std::floor (box.y)),
          width ((int) std::ceil (box.right()) - left),
          height ((int) std::ceil (box.bottom()) - top),
          values ((std::size_t) (width * height))
    {
    }

    Box getArea() const { return { (double) left, (double) top, (double) width, (double) height }; }

    Value& at (int x, int y) { return values[indexOf (x, y)]; }
    const Value& at (int x, int y) const { return values[indexOf (x, y)]; }

    /** Calls `visit (x, y, pixelCentre)`, row by row, for the pixels of the grid that the box touches. */
    template <typename Visitor>
    void forEachIn (Box box, Visitor&& visit) const
    {
        const auto endX = std::min (left + width, (int) std::ceil (box.right()));
        const auto endY = std::min (top + height, (int) std::ceil (box.bottom()));

        for (auto y = std::max (top, (int) std::floor (box.y)); y < endY; ++y)
            for (auto x = std::max (left, (int) std::floor (box.x)); x < endX; ++x)
                visit (x, y, Point { x + 0.5, y + 0.5 });
    }

    template <typename Visitor>
    void forEach (Visitor&& visit) const
    {
        forEachIn (getArea(), visit);
    }

private:
    std::size_t indexOf (int x, int y) const { return (std::size_t) ((y - top) * width + x - left); }

    int left, top, width, height;
    std::vector<Value> values;
};
} // namespace artwork

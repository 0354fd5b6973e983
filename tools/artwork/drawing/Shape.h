#pragma once

#include "tools/artwork/drawing/Geometry.h"

#include <functional>
#include <vector>

namespace artwork
{
/** A figure given by the distance to its edge, negative inside. The distance yields smooth edges, outlines and the
    slope of a bevel alike. */
struct Shape
{
    Box bounds;
    std::function<double (Point)> distance;

    /** How much of the pixel centred on this point lies inside. */
    double coverage (Point point) const { return ramp (0.5, -0.5, distance (point)); }

    /** The outward direction of the nearest edge. */
    Point normal (Point point) const;

    Shape moved (Point offset) const;
    Shape grown (double by) const;

    /** The band just inside the edge. */
    Shape rim (double width) const;

    /** Inner corners where the two meet are rounded by `filletRadius`. */
    Shape joinedWith (const Shape& other, double filletRadius = 0) const;
    Shape clippedTo (const Shape& other) const;
};

/** A point of a line, and how far before and after it the line bends. */
struct Corner
{
    double x = 0, y = 0, rounding = 0;
};

using Line = std::vector<Corner>;

Shape circle (Point centre, double radius);
Shape roundedBox (Box box, double radius);
Shape pill (Box box);
Shape arc (Point centre, double radius, double fromDegrees, double toDegrees, double thickness);

/** Lines with round ends and joints. */
Shape stroke (const std::vector<Line>& lines, double thickness);
Shape stroke (Point from, Point to, double thickness);
} // namespace artwork

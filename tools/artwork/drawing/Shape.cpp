/*
 * Builds figures as a bounding box paired with a function that measures a point's distance from
 * the edge. The basic figures compute that distance directly, while the operations copy their
 * shapes into a new function that calls the old ones. Bent lines are first flattened into points,
 * then measured as straight segments. Neither half is derived from the other, so an operation that
 * enlarges or shifts a figure has to change both.
 */
#include "tools/artwork/drawing/Shape.h"

#include <limits>

namespace artwork
{
namespace
{
struct Segment
{
    Point from, to;

    double distance (Point point) const
    {
        const auto along = to - from;
        // Where both ends coincide the squared length is zero. The tiny lower limit avoids
        // dividing by it, and the distance is then taken to the point itself, which makes a round
        // dot.
        const auto proportion = ramp (0, std::max (along.dot (along), 1e-12), (point - from).dot (along));
        return (point - from - along * proportion).length();
    }
};

Point positionOf (Corner corner)
{
    return { corner.x, corner.y };
}

/** A rational Bezier curve, weighted so that a right angle becomes a quarter circle. */
void appendBend (std::vector<Point>& points, Point before, Corner corner, Point after)
{
    constexpr int steps = 12;
    constexpr double cornerWeight = std::numbers::sqrt2 / 2;

    const auto tip = positionOf (corner);
    const auto start = tip + (before - tip).normalised() * corner.rounding;
    const auto end = tip + (after - tip).normalised() * corner.rounding;

    for (int step = 0; step <= steps; ++step)
    {
        const auto t = (double) step / steps;
        const auto a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * cornerWeight, c = t * t;
        // Dividing by the sum of the weights makes the bend circular. From (1, 0) over (1, 1) to
        // (0, 1), the middle step has weights 0.25, 0.354 and 0.25 and lands on (0.707, 0.707), at
        // distance 1 from the origin.
        points.push_back ((start * a + tip * b + end * c) * (1 / (a + b + c)));
    }
}

std::vector<Point> flatten (const Line& line)
{
    std::vector<Point> points;

    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // The two ends lack a neighbour to bend towards, so a rounding given there is ignored.
        if (line[i].rounding > 0 && i > 0 && i + 1 < line.size())
            appendBend (points, positionOf (line[i - 1]), line[i], positionOf (line[i + 1]));
        else
            points.push_back (positionOf (line[i]));
    }

    return points;
}
} // namespace

Point Shape::normal (Point point) const
{
    constexpr Point right { 0.25, 0 }, down { 0, 0.25 };

    const Point slope { distance (point + right) - distance (point - right),
                        distance (point + down) - distance (point - down) };
    return slope.normalised();
}

Shape Shape::moved (Point offset) const
{
    return { bounds.moved (offset), [*this, offset] (Point point) { return distance (point - offset); } };
}

Shape Shape::grown (double by) const
{
    return { bounds.grown (by), [*this, by] (Point point) { return distance (point) - by; } };
}

Shape Shape::rim (double width) const
{
    // Folds the distance about the middle of the band. With a width of 4, both 0 and -4 become 0,
    // while -2 stays -2.
    return { bounds, [*this, width] (Point point) { return std::abs (distance (point) + width / 2) - width / 2; } };
}

Shape Shape::joinedWith (const Shape& other, double filletRadius) const
{
    return { bounds.joinedWith (other.bounds), [*this, other, filletRadius] (Point point)
             {
                 const auto a = distance (point), b = other.distance (point);
                 // Measures how far the point is within `filletRadius` of both edges. With a
                 // radius of 4 and a point 1 outside each, this is (3, 3) and the result 4 - 4.24
                 // = -0.24, so the corner is filled. Beyond the radius it is zero and the plain
                 // minimum remains.
                 const Point intoFillet { std::max (filletRadius - a, 0.0), std::max (filletRadius - b, 0.0) };
                 return filletRadius > 0 ? std::max (filletRadius, std::min (a, b)) - intoFillet.length()
                                         : std::min (a, b);
             } };
}

Shape Shape::clippedTo (const Shape& other) const
{
    return { bounds, [*this, other] (Point point) { return std::max (distance (point), other.distance (point)); } };
}

Shape circle (Point centre, double radius)
{
    return { Box::around (centre, 2 * radius, 2 * radius),
             [=] (Point point) { return (point - centre).length() - radius; } };
}

Shape roundedBox (Box box, double radius)
{
    return { box, [=] (Point point)
             {
                 const auto offset = point - box.centre();
                 // Both are measured from the box shrunk by the radius, folded into one quadrant.
                 // The centre of a 20 by 10 box with radius 2 gives -8 and -3, hence a distance of
                 // -3 - 2 = -5.
                 const auto x = std::abs (offset.x) - box.width / 2 + radius;
                 const auto y = std::abs (offset.y) - box.height / 2 + radius;
                 const Point outside { std::max (x, 0.0), std::max (y, 0.0) };
                 return outside.length() + std::min (std::max (x, y), 0.0) - radius;
             } };
}

Shape pill (Box box)
{
    return roundedBox (box, std::min (box.width, box.height) / 2);
}

Shape arc (Point centre, double radius, double fromDegrees, double toDegrees, double thickness)
{
    const auto start = direction (fromDegrees) * radius, end = direction (toDegrees) * radius;
    const auto middle = direction ((fromDegrees + toDegrees) / 2);
    // A point is beside the arc if its angle to the middle is less than half the sweep, which also
    // holds beyond 180 degrees. A sweep across zero needs a negative start, as in -135 to 135.
    const auto cosineOfHalfSweep = middle.dot (direction (toDegrees));

    return { circle (centre, radius + thickness / 2).bounds, [=] (Point point)
             {
                 const auto offset = point - centre;
                 const auto besideArc = offset.normalised().dot (middle) > cosineOfHalfSweep;
                 const auto toCentreLine = besideArc ? std::abs (offset.length() - radius)
                                                     : std::min ((offset - start).length(), (offset - end).length());
                 return toCentreLine - thickness / 2;
             } };
}

Shape stroke (const std::vector<Line>& lines, double thickness)
{
    std::vector<Segment> segments;
    // Starts from a real point, as an empty box would stretch the bounds to the origin. The first
    // line must therefore exist and have a corner.
    auto bounds = Box::around (positionOf (lines.front().front()), 0, 0);

    for (const auto& line : lines)
    {
        const auto points = flatten (line);

        for (std::size_t i = 0; i < points.size(); ++i)
        {
            // The last point is joined to itself, so a line of a single corner still leaves a dot.
            segments.push_back ({ points[i], points[std::min (i + 1, points.size() - 1)] });
            bounds = bounds.joinedWith (Box::around (points[i], 0, 0));
        }
    }

    return { bounds.grown (thickness / 2), [segments, thickness] (Point point)
             {
                 auto nearest = std::numeric_limits<double>::max();

                 for (const auto& segment : segments)
                     nearest = std::min (nearest, segment.distance (point));

                 return nearest - thickness / 2;
             } };
}

Shape stroke (Point from, Point to, double thickness)
{
    return stroke ({ Line { { from.x, from.y }, { to.x, to.y } } }, thickness);
}
} // namespace artwork

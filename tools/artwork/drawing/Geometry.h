#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork
{
/** A position in pixels, y downwards. A pixel's centre lies half a unit past its whole coordinates. */
struct Point
{
    double x = 0, y = 0;

    constexpr Point operator+ (Point other) const { return { x + other.x, y + other.y }; }
    constexpr Point operator- (Point other) const { return { x - other.x, y - other.y }; }
    constexpr Point operator* (double factor) const { return { x * factor, y * factor }; }

    constexpr double dot (Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt (dot (*this)); }
    Point normalised() const { return *this * (1 / std::max (length(), 1e-9)); }
};

/** An upright rectangle. */
struct Box
{
    double x = 0, y = 0, width = 0, height = 0;

    static constexpr Box between (Point topLeft, Point bottomRight)
    {
        return { topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y };
    }

    static constexpr Box around (Point centre, double width, double height)
    {
        return { centre.x - width / 2, centre.y - height / 2, width, height };
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return { x, y }; }
    constexpr Point centre() const { return { x + width / 2, y + height / 2 }; }

    constexpr Box moved (Point offset) const { return { x + offset.x, y + offset.y, width, height }; }
    constexpr Box grown (double by) const { return { x - by, y - by, width + 2 * by, height + 2 * by }; }

    constexpr Box joinedWith (Box other) const
    {
        return between ({ std::min (x, other.x), std::min (y, other.y) },
                        { std::max (right(), other.right()), std::max (bottom(), other.bottom()) });
    }
};

/** Angles are in degrees, clockwise from twelve o'clock, as on a dial. */
inline Point direction (double degrees)
{
    const auto radians = degrees * std::numbers::pi / 180;
    return { std::sin (radians), -std::cos (radians) };
}

inline double degreesOf (Point offset)
{
    return std::atan2 (offset.x, -offset.y) * 180 / std::numbers::pi;
}

/** 0 at `from`, 1 at `to`, and level beyond them. */
constexpr double ramp (double from, double to, double value)
{
    return std::clamp ((value - from) / (to - from), 0.0, 1.0);
}

/** A ramp without corners, which the eye would see as lines. */
constexpr double smoothRamp (double from, double to, double value)
{
    const auto t = ramp (from, to, value);
    return t * t * (3 - 2 * t);
}
} // namespace artwork

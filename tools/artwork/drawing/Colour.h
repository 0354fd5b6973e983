/*
 * Arithmetic on premultiplied colours, in which fading scales all four channels alike and layers
 * combine by plain sums.
 */
#pragma once

#include <cstdint>

namespace artwork
{
/** An sRGB colour, premultiplied by its alpha, with channels from 0 to 1. */
struct Colour
{
    double red = 0, green = 0, blue = 0, alpha = 0;

    /** Fades the colour. */
    constexpr Colour operator* (double opacity) const
    {
        return { red * opacity, green * opacity, blue * opacity, alpha * opacity };
    }

    constexpr Colour operator+ (Colour other) const
    {
        return { red + other.red, green + other.green, blue + other.blue, alpha + other.alpha };
    }

    // Only the lower colour needs a weight: white at half opacity over opaque black gives 0.5 in
    // red, green and blue, and an alpha of 1.
    constexpr Colour over (Colour below) const { return *this + below * (1 - alpha); }
};

constexpr Colour rgb (std::uint32_t hex)
{
    return { (hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, 1 };
}

constexpr Colour mix (Colour from, Colour to, double proportion)
{
    return from * (1 - proportion) + to * proportion;
}
} // namespace artwork

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace XLV
{
/** One layer of a glow or a shadow. */
struct ShadowStyle
{
    juce::Colour colour { 0xff000000 };

    /** How far the blur reaches, in logical pixels. */
    int radius = 0;

    /** In logical pixels. */
    juce::Point<int> offset {};

    /** Scales the shape about its centre before the blur, by this many path units a side: up for an outer layer, down
        for an inner one.
    */
    int spread = 0;

    /** An inner layer is drawn inside the shape, an outer one around and under it. */
    bool inner = false;
};
} // namespace XLV

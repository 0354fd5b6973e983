#pragma once

#include <juce_graphics/juce_graphics.h>

namespace XLV
{
/** Design coordinates to pixels, rounded outwards so that the result covers the exact rectangle. */
inline juce::Rectangle<int> scaleBounds (juce::Rectangle<float> design, float scale) noexcept
{
    return (design * scale).getSmallestIntegerContainer();
}

/** Design coordinates to pixels, with position and size rounded separately, so that equal sizes stay equal. */
inline juce::Rectangle<int> scaleBounds (juce::Rectangle<int> design, float scale) noexcept
{
    return (design.toFloat() * scale).toNearestInt();
}
} // namespace XLV

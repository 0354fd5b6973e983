#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the framework's pop-up menus, as ARGB. */
namespace XLV::MenuColours
{
inline constexpr juce::uint32 background = 0xff2a2a2a;
inline constexpr juce::uint32 translucentBackground = 0xdc2a2a2a;
inline constexpr juce::uint32 highlight = 0xff464646;
} // namespace XLV::MenuColours

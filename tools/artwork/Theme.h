#pragma once

#include "tools/artwork/drawing/Colour.h"

/** The look: dark blue-grey surfaces lit from straight above, and coloured light only where something is on. */
namespace artwork::theme
{
constexpr double cornerRadius = 8;
constexpr double strokeWidth = 2;

constexpr Colour black = rgb (0x000000), white = rgb (0xffffff);
constexpr Colour sheen = rgb (0xd8dcff);

constexpr Colour groundTop = rgb (0x16171e), groundBottom = rgb (0x101117);
constexpr Colour cardTop = rgb (0x21222c), cardBottom = rgb (0x191a22);
constexpr Colour restingTab = rgb (0x14151c);
constexpr Colour wellTop = rgb (0x0a0b0f), wellBottom = rgb (0x0f1016);
constexpr Colour groove = rgb (0x07080b);
constexpr Colour capTop = rgb (0x3a3c4a), capBottom = rgb (0x1e1f28);

constexpr Colour marking = rgb (0x41424c);
constexpr Colour caption = rgb (0x9597a6);
constexpr Colour bright = rgb (0xdfe0ec);

/** A lamp is pale where it shines and ever more saturated further out. */
struct Light
{
    Colour core, halo, bloom;
};

constexpr Light purple { rgb (0xaa99ff), rgb (0x8067ff), rgb (0x5533ff) };
constexpr Light blue { rgb (0xbfd4ff), rgb (0x6696ff), rgb (0x336dff) };
constexpr Light teal { rgb (0xbffff4), rgb (0x66ffe3) * 0.8, rgb (0x1affc6) * 0.5 };
constexpr Light red { rgb (0xffa8b0), rgb (0xff4d62), rgb (0xff1a3c) };
constexpr Light unlit { marking, {}, {} };

/** The ink of a button's symbol. */
constexpr Colour idle = caption, hovered = bright, clicked = purple.core;
} // namespace artwork::theme

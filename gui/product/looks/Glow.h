/*
 * Builds a glow of four layers, widest first, in which the caller chooses only the outermost
 * radius and the light's colours.
 */
#pragma once

#include "gui/framework/glow/ShadowCache.h"
#include "gui/product/Palette.h"

namespace velmoris
{
inline XLV::ShadowCache makeGlow (const palette::Light& light, int outerRadius)
{
    return { { light.outer, outerRadius }, { light.middle, 12 }, { light.inner, 6 }, { light.core, 3 } };
}
} // namespace velmoris

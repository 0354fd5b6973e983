#pragma once

#include "tools/artwork/Theme.h"
#include "tools/artwork/drawing/Canvas.h"

/** The few surfaces that the whole face is made of. */
namespace artwork
{
/** Shades an edge by the way it faces. */
Paint edgeLighting (const Shape& shape, Colour facingUp, Colour facingSideways, Colour facingDown);

/** The shadow of something that stands `height` pixels above its ground. */
void drawShadow (Canvas& canvas, const Shape& shape, double height);

/** A slightly raised plate, without its shadow. */
void drawPlate (Canvas& canvas, const Shape& shape);

/** A sunken, dark window. */
void drawWell (Canvas& canvas, const Shape& shape);

/** A narrow cut for a line of light to run in. */
void drawGroove (Canvas& canvas, const Shape& shape);

/** A small part to take hold of, with its shadow. */
void drawCap (Canvas& canvas, const Shape& shape);

/** A lit line and its glow, which has all but died away `reach` pixels from it. */
void drawLight (Canvas& canvas, const Shape& shape, const theme::Light& light, double reach);
} // namespace artwork

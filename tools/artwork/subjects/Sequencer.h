#pragma once

#include "tools/artwork/Layout.h"
#include "tools/artwork/Theme.h"
#include "tools/artwork/drawing/Canvas.h"

namespace artwork
{
/** Segments are cut at any x, so they are the same all along; they are bright because their texts are dark. */
void drawSegment (Canvas& canvas, const theme::Light& light);
void drawGreyedSegment (Canvas& canvas, double brightness);

void drawHandle (Canvas& canvas, Colour grip);
void drawPlayhead (Canvas& canvas);

/** Lights the top edge of a section's card. */
void drawStepHighlight (Canvas& canvas, const layout::Section& section, const theme::Light& light);
} // namespace artwork

#pragma once

#include "tools/artwork/drawing/Canvas.h"

/** Logos and button symbols, each in one ink. */
namespace artwork
{
void drawMakerLogo (Canvas& canvas, Colour ink);
void drawProductLogo (Canvas& canvas, Colour ink);

void drawHelpIcon (Canvas& canvas, Colour ink);
void drawResizeIcon (Canvas& canvas, Colour ink);
void drawSaveIcon (Canvas& canvas, Colour ink);

/** Chevrons fit themselves to the canvas. */
void drawLeftChevron (Canvas& canvas, Colour ink);
void drawRightChevron (Canvas& canvas, Colour ink);
void drawUpChevron (Canvas& canvas, Colour ink);
void drawDownChevron (Canvas& canvas, Colour ink);
} // namespace artwork

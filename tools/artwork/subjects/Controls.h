#pragma once

#include "tools/artwork/Theme.h"
#include "tools/artwork/drawing/Canvas.h"

namespace artwork
{
void drawToggleOff (Canvas& canvas, Colour dot);
void drawToggleOn (Canvas& canvas, const theme::Light& light);

void drawThumb (Canvas& canvas, const theme::Light& light);

/** A power switch has no picture while it is off: the background shows the unlit symbol that the lit one covers. */
void drawUnlitPowerSymbol (Canvas& canvas, Point switchCorner);
void drawPowerSwitch (Canvas& canvas, const theme::Light& light);

/** Both in the panel's coordinates, since the lit button takes the place of the plain one. */
void drawBypassButton (Canvas& canvas, Colour ink);
void drawLitBypassButton (Canvas& canvas);
} // namespace artwork

#pragma once

#include "tools/artwork/drawing/Canvas.h"

/** Everything on the panel that never moves or lights up, in the panel's coordinates. */
namespace artwork
{
void drawClosedBackground (Canvas& canvas);
void drawOpenBackground (Canvas& canvas);

/** Covers the open background's tab card with one whose other tab is in front. */
void drawModulationBackdrop (Canvas& canvas);
} // namespace artwork

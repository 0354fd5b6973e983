#pragma once

#include "tools/artwork/Theme.h"
#include "tools/artwork/drawing/Canvas.h"

namespace artwork
{
enum class Wave
{
    triangle,
    sawtooth,
    sine,
    random,
    square
};

/** Draws the wave between the two arrows of the wave display, in the panel's coordinates. */
void drawWave (Canvas& canvas, Wave wave, const theme::Light& light);
} // namespace artwork

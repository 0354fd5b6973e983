/*
 * Turns a wave into corner points of time against level, scales them to the wave display and
 * strokes them as a lit line. The sine is sampled; the other waves are written out corner by
 * corner.
 */
#include "tools/artwork/subjects/Waves.h"

#include "tools/artwork/Layout.h"
#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
namespace
{
Line sineLine()
{
    constexpr int steps = 48;
    Line line;

    // Runs to `steps` inclusive, so 49 points make 48 pieces and the curve ends at time 1.
    for (int step = 0; step <= steps; ++step)
        line.push_back ({ (double) step / steps, std::sin (2 * std::numbers::pi * step / steps) });

    return line;
}

/** Time from 0 to 1 against level from -1 to 1. */
Line lineOf (Wave wave)
{
    // clang-format off
    switch (wave)
    {
        case Wave::triangle: return { { 0, 0 }, { 0.25, 1 }, { 0.75, -1 }, { 1, 0 } };
        // Two corners at the same time make a vertical edge. This wave shows two teeth, the first
        // falling at 0.5.
        case Wave::sawtooth: return { { 0, -1 }, { 0.5, 1 }, { 0.5, -1 }, { 1, 1 }, { 1, -1 } };
        case Wave::square:   return { { 0, 0 }, { 0, 1 }, { 0.5, 1 }, { 0.5, -1 }, { 1, -1 }, { 1, 0 } };
        case Wave::random:   return { { 0, -0.25 }, { 0.2, -0.25 }, { 0.2, 1 }, { 0.4, 1 }, { 0.4, -1 },
                                      { 0.6, -1 }, { 0.6, 0.5 }, { 0.8, 0.5 }, { 0.8, -0.5 }, { 1, -0.5 } };
        case Wave::sine:     break;
    }
    // clang-format on

    return sineLine();
}
} // namespace

void drawWave (Canvas& canvas, Wave wave, const theme::Light& light)
{
    constexpr double width = 50, amplitude = 12;
    const Point start { std::round (layout::waveDisplay.centre().x - width / 2), layout::waveDisplay.centre().y };

    auto line = lineOf (wave);

    // Levels are subtracted because y grows downwards: the triangle's peak { 0.25, 1 } lands 12.5
    // pixels right of the start and 12 above the middle.
    for (auto& corner : line)
        corner = { start.x + corner.x * width, start.y - corner.y * amplitude };

    drawLight (canvas, stroke ({ line }, theme::strokeWidth), light, 16);
    canvas.fadeEdges (8);
}
} // namespace artwork

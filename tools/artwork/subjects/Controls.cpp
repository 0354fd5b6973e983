/*
 * Paints the toggles, slider thumbs, power symbols and the bypass button. Lit and unlit versions
 * take their outlines from the same helpers, so they coincide when one replaces or covers the
 * other. Toggles and thumbs find their place from the canvas's area, whereas the bypass button is
 * placed by the layout. Where edges are faded, this is the last step, as it has to include the
 * glow.
 */
#include "tools/artwork/subjects/Controls.h"

#include "tools/artwork/Layout.h"
#include "tools/artwork/subjects/Lettering.h"
#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
using namespace theme;

namespace
{
constexpr double toggleTravel = 23, toggleHeight = 22;
constexpr double capRadius = 8;

Shape toggleSlot (const Canvas& canvas)
{
    // At 45 by 22 the centres of the round ends lie 11.5 from the middle, exactly where half the
    // travel puts the cap.
    return pill (Box::around (canvas.getArea().centre(), toggleTravel + toggleHeight, toggleHeight));
}

void drawRoundCap (Canvas& canvas, Point centre, const Light& dot)
{
    drawCap (canvas, circle (centre, capRadius));
    canvas.fill (circle (centre, 4), groove * 0.55);
    drawLight (canvas, circle (centre, 2.8), dot, 8);
}

Shape powerSymbol (Point switchCorner)
{
    constexpr double radius = 7, gapDegrees = 40;
    const auto centre = switchCorner + layout::powerSymbolOffset;

    // Zero degrees points up, so the arc runs from 40 round the bottom to 320, and the stroke
    // stands in the gap of 80 degrees at the top.
    return arc (centre, radius, gapDegrees, 360 - gapDegrees, strokeWidth)
        .joinedWith (stroke (centre - Point { 0, radius + 1 }, centre - Point { 0, 1 }, strokeWidth));
}

Shape bypassKey()
{
    return roundedBox (layout::bypassKey, cornerRadius);
}

Shape bypassWord()
{
    return lettering ("BYPASS", Box::around (layout::bypassKey.centre(), 51, 9), 1.3, 3.3);
}
} // namespace

void drawToggleOff (Canvas& canvas, Colour dot)
{
    drawWell (canvas, toggleSlot (canvas));
    drawRoundCap (canvas, canvas.getArea().centre() - Point { toggleTravel / 2, 0 }, { dot, {}, {} });
    canvas.fadeEdges (3);
}

void drawToggleOn (Canvas& canvas, const Light& light)
{
    const auto slot = toggleSlot (canvas);

    drawWell (canvas, slot);
    canvas.fillBlurred (slot, light.bloom * 0.45, 1.8);
    canvas.fill (slot, verticalGradient (slot.bounds, light.bloom * 0.25, light.halo * 0.5));
    canvas.fill (slot.rim (1.2), light.core * 0.8);
    drawRoundCap (canvas, canvas.getArea().centre() + Point { toggleTravel / 2, 0 }, light);
    canvas.fadeEdges (3);
}

void drawThumb (Canvas& canvas, const Light& light)
{
    // The slider's line passes a fifth of the way down the picture, whose position is truncated to whole pixels.
    const auto area = canvas.getArea();
    const Point centre { area.centre().x + 0.5, std::ceil (area.height / 5) };

    drawRoundCap (canvas, centre, light);
}

void drawUnlitPowerSymbol (Canvas& canvas, Point switchCorner)
{
    // The dark copy one pixel lower goes first, so that just its lower edge stays visible.
    canvas.fill (powerSymbol (switchCorner).moved ({ 0, 1 }), black * 0.4);
    canvas.fill (powerSymbol (switchCorner), mix (marking, caption, 0.15));
}

void drawPowerSwitch (Canvas& canvas, const Light& light)
{
    drawLight (canvas, powerSymbol ({}), light, 13);
    canvas.fadeEdges (8);
}

void drawBypassButton (Canvas& canvas, Colour ink)
{
    const auto key = bypassKey();

    canvas.fill (key, verticalGradient (key.bounds, mix (capTop, capBottom, 0.5), capBottom));
    canvas.fill (key.rim (1), edgeLighting (key, ink * 0.36, ink * 0.16, ink * 0.09));
    canvas.fill (bypassWord(), ink);
}

void drawLitBypassButton (Canvas& canvas)
{
    const auto key = bypassKey();

    // The glow lies under the key, whose own fill then covers the part inside the outline.
    canvas.fillBlurred (key, red.bloom * 0.45, 8);
    canvas.fill (key, mix (wellTop, red.bloom, 0.16));
    drawLight (canvas, key.rim (1.2), { red.halo, red.halo * 0.6, red.bloom * 0.5 }, 12);
    drawLight (canvas, bypassWord(), { red.core, red.halo * 0.6, red.bloom * 0.5 }, 10);
    canvas.fadeEdges (12);
}
} // namespace artwork

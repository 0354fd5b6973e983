#include "tools/artwork/subjects/Sequencer.h"

#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
using namespace theme;

namespace
{
/** Where the boundary between two segments crosses the middle of the band, in a handle's picture. */
constexpr Point handleCentre { 28, 36 };

/** The playhead travels 13 pixels less than the band is long: the true position moves from x 6 to x 19 of its
    picture in the course of a loop. */
constexpr Point playheadCentre { 12, 35 };

/** From either end of the view to the start or the end of the loop. */
constexpr double loopMargin = 26;

Shape band()
{
    constexpr auto box = layout::sequencerBand;
    return roundedBox (Box::around (box.centre(), 2 * box.width, box.height), 0);
}

/** Sixteenths of the loop between the band and the walls of its trough. */
void drawRuler (Canvas& canvas, Colour ink)
{
    constexpr int divisions = 16;
    constexpr double gap = 2;
    constexpr auto box = layout::sequencerBand;

    for (int i = 1; i < divisions; ++i)
    {
        const auto x = std::floor (box.x + loopMargin + (box.width - 2 * loopMargin) * i / divisions);
        const auto length = i % 2 == 0 ? 4.0 : 2.0;

        for (const auto y : { box.y - gap - length, box.bottom() + gap })
            canvas.fill (roundedBox ({ x, y, 1, length }, 0), ink);
    }
}
} // namespace

void drawSegment (Canvas& canvas, const Light& light)
{
    const auto shape = band();
    const auto deep = light.halo.over (wellTop);

    canvas.fillBlurred (shape, light.bloom * 0.62, 11);
    canvas.fillBlurred (shape, light.halo * 0.5, 2.5);
    canvas.fill (shape, verticalGradient (shape.bounds, mix (light.core, deep, 0.05), mix (light.core, deep, 0.42)));
    canvas.fill (shape.rim (1), edgeLighting (shape, white * 0.45, {}, light.core * 0.6));
    drawRuler (canvas, light.core * 0.55);
}

void drawGreyedSegment (Canvas& canvas, double brightness)
{
    const auto shape = band();

    canvas.fill (shape, mix (wellTop, cardTop, brightness));
    canvas.fill (shape.rim (1), edgeLighting (shape, marking * 0.7, {}, marking * 0.3));
    drawRuler (canvas, marking * 0.6);
}

void drawHandle (Canvas& canvas, Colour grip)
{
    drawCap (canvas, roundedBox (Box::around (handleCentre, 16, layout::sequencerTrough.height + 6), 5));

    for (const auto offset : { -2.0, 2.0 })
    {
        const auto ridge = pill (Box::around (handleCentre + Point { offset, 0 }, strokeWidth, 18));
        canvas.fill (ridge.moved ({ 0, 1 }), black * 0.5);
        canvas.fill (ridge, grip);
    }
}

void drawPlayhead (Canvas& canvas)
{
    const auto needle = pill (Box::around (playheadCentre, strokeWidth, layout::sequencerTrough.height));
    const auto overBand = roundedBox (Box::around (playheadCentre, 4, layout::sequencerBand.height), 0);

    // White alone would vanish on the pale band.
    canvas.fillBlurred (needle.grown (0.5), white * 0.55, 3);
    canvas.fillBlurred (overBand, wellTop * 0.85, 1.8);
    canvas.fill (needle, white);
    canvas.fadeEdges (5);
}

void drawStepHighlight (Canvas& canvas, const layout::Section& section, const Light& light)
{
    const auto box = section.card;
    const auto card = roundedBox (box, cornerRadius);
    const auto bottom = canvas.getArea().bottom();

    canvas.fill (card,
                 [&] (Point point) { return light.bloom * (0.26 * std::pow (ramp (bottom, box.y, point.y), 2.5)); });

    drawLight (canvas, stroke ({ box.x, box.y + 1 }, { box.right(), box.y + 1 }, strokeWidth), light, 22);

    // Gone before the card's corners begin.
    canvas.fade ([box] (Point point)
                 { return smoothRamp (0, box.width / 5, std::min (point.x - box.x, box.right() - point.x)); });
    canvas.fadeEdges (8);
}
} // namespace artwork

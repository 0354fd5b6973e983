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

Shape band()
{
    constexpr auto box = layout::sequencerBand;
    return roundedBox (Box::around (box.centre(), 2 * box.width, box.height), 0);
}
} // namespace

void drawSegment (Canvas& canvas, const Light& light)
{
    const auto shape = band();

    canvas.fillBlurred (shape, light.bloom * 0.62, 11);
    canvas.fillBlurred (shape, light.halo * 0.7, 3);

    // Like a lamp behind frosted glass: palest along the middle, where the text lies, and deeper towards the edges.
    const auto deep = mix (light.halo.over (wellTop), light.bloom.over (wellTop), 0.35);
    canvas.fill (shape,
                 [&, box = shape.bounds] (Point point)
                 {
                     return mix (light.core, deep,
                                 0.85 * std::pow (ramp (0, box.height / 2, std::abs (point.y - box.centre().y)), 2.6));
                 });
    canvas.fill (shape.rim (1), edgeLighting (shape, light.core * 0.9, {}, light.core * 0.6));
}

void drawGreyedSegment (Canvas& canvas, double brightness)
{
    const auto shape = band();

    canvas.fill (shape, verticalGradient (shape.bounds, mix (wellTop, cardTop, brightness),
                                          mix (wellTop, cardBottom, brightness)));
    canvas.fill (shape.rim (1), edgeLighting (shape, marking * 0.7, {}, marking * 0.3));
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
    const auto needle = pill (Box::around (playheadCentre, strokeWidth, layout::sequencerTrough.height - 2));
    const auto overBand = roundedBox (Box::around (playheadCentre, 6, layout::sequencerBand.height), 0);

    // White alone would vanish on the pale band.
    canvas.fillBlurred (needle.grown (1), white * 0.5, 3);
    canvas.fill (overBand, wellTop * 0.7);
    canvas.fill (needle, white);
    canvas.fadeEdges (5);
}

void drawStepHighlight (Canvas& canvas, const layout::Section& section, const Light& light)
{
    const auto box = section.card;
    const auto card = roundedBox (box, cornerRadius);
    const auto bottom = canvas.getArea().bottom();

    canvas.fill (card,
                 [&] (Point point) { return light.bloom * (0.2 * std::pow (ramp (bottom, box.y, point.y), 2.5)); });

    drawLight (canvas, stroke ({ box.x, box.y + 1 }, { box.right(), box.y + 1 }, strokeWidth), light, 22);

    // Gone before the card's corners begin.
    canvas.fade ([box] (Point point)
                 { return smoothRamp (0, box.width / 4, std::min (point.x - box.x, box.right() - point.x)); });
    canvas.fadeEdges (8);
}
} // namespace artwork

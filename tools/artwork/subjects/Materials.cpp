/*
 * Builds its surfaces from layers laid over one another: blurred shadows or glows first, then the
 * body, then a thin rim shaded by the way it faces. The sunken ones start with a faint lip around
 * the hollow instead. Later fills cover earlier ones, so the order of the calls matters.
 */
#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
using namespace theme;

namespace
{
void drawLowerLip (Canvas& canvas, const Shape& hollow)
{
    // The shade that faces down is the strongest of the three, so the light gathers on the lower
    // edge.
    const auto lip = hollow.grown (1);
    canvas.fill (lip.rim (1), edgeLighting (lip, {}, sheen * 0.025, sheen * 0.085));
}
} // namespace

Paint edgeLighting (const Shape& shape, Colour facingUp, Colour facingSideways, Colour facingDown)
{
    return [=] (Point point)
    {
        const auto downwards = shape.normal (point).y;
        // The squared vertical part of the normal is the weight: y = -0.6 faces up and takes 0.36
        // of `facingUp`. The switch at y = 0 leaves no seam, because the weight is zero there.
        return mix (facingSideways, downwards < 0 ? facingUp : facingDown, downwards * downwards);
    };
}

void drawShadow (Canvas& canvas, const Shape& shape, double height)
{
    // A height of 2.5 gives a wide shadow moved and blurred by 2.5, and a tight one moved by 0.625
    // but blurred by the minimum of 0.7.
    canvas.fillBlurred (shape.moved ({ 0, height }), black * 0.5, height);
    canvas.fillBlurred (shape.moved ({ 0, height / 4 }), black * 0.5, std::max (0.7, height / 4));
}

void drawPlate (Canvas& canvas, const Shape& shape)
{
    canvas.fill (shape, verticalGradient (shape.bounds, cardTop, cardBottom));
    canvas.fill (shape.rim (1), edgeLighting (shape, sheen * 0.11, sheen * 0.045, sheen * 0.025));
}

void drawWell (Canvas& canvas, const Shape& shape)
{
    drawLowerLip (canvas, shape);
    canvas.fill (shape, verticalGradient (shape.bounds, wellTop, wellBottom));
    canvas.fillInnerShadow (shape, black * 0.6, 2.5, { 0, 2 });
}

void drawGroove (Canvas& canvas, const Shape& shape)
{
    drawLowerLip (canvas, shape);
    canvas.fill (shape, groove);
}

void drawCap (Canvas& canvas, const Shape& shape)
{
    drawShadow (canvas, shape, 2.5);
    canvas.fill (shape, verticalGradient (shape.bounds, mix (capTop, sheen, 0.07), mix (capBottom, sheen, 0.03)));
    canvas.fill (shape.rim (1), edgeLighting (shape, sheen * 0.36, sheen * 0.11, sheen * 0.04));
}

void drawLight (Canvas& canvas, const Shape& shape, const Light& light, double reach)
{
    canvas.fillBlurred (shape.grown (reach / 16), light.bloom * 0.85, reach / 2.6);
    canvas.fillBlurred (shape, light.halo * 0.9, reach / 8);
    canvas.fill (shape, light.core);
}
} // namespace artwork

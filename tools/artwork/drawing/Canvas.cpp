/*
 * Composites shapes onto a grid of premultiplied colours, each call laying its result over what is
 * there, so the order of calls matters. Glows and inner shadows first render the shape's coverage
 * into a mask of its own, which is blurred along one axis and then the other. Drawing is clipped
 * to the canvas, while a mask may reach beyond it.
 */
#include "tools/artwork/drawing/Canvas.h"

#include <numeric>

namespace artwork
{
namespace
{
using Mask = Grid<double>;

// Three standard deviations hold nearly all of a Gaussian. A softness of 1.5 reaches 5 pixels each
// way, which makes 11 weights.
int reachOf (double softness)
{
    return (int) std::ceil (3 * softness);
}

// The weights are scaled to add up to 1, so that a blur neither brightens nor darkens. The
// softness must be above zero, since it is a divisor.
std::vector<double> gaussianWeights (double softness)
{
    std::vector<double> weights;

    for (auto i = -reachOf (softness); i <= reachOf (softness); ++i)
        weights.push_back (std::exp (-0.5 * i * i / (softness * softness)));

    const auto sum = std::accumulate (weights.begin(), weights.end(), 0.0);

    for (auto& weight : weights)
        weight /= sum;

    return weights;
}

/** Spreads each covered pixel along one axis; most pixels around a thin line are empty and cost nothing. */
Mask spread (const Mask& source, double softness, int stepX, int stepY)
{
    const auto weights = gaussianWeights (softness);
    const auto reach = reachOf (softness);
    const auto area = source.getArea();

    // Grows only along the axis of the step, by the full reach at both ends, so that the writes
    // below stay inside the grid.
    Mask result (Box::around (area.centre(), area.width + 2 * reach * stepX, area.height + 2 * reach * stepY));

    source.forEach (
        [&] (int x, int y, Point)
        {
            if (const auto value = source.at (x, y); value > 0)
                for (auto i = -reach; i <= reach; ++i)
                    result.at (x + i * stepX, y + i * stepY) += value * weights[(std::size_t) (i + reach)];
        });

    return result;
}

// A Gaussian blur splits into a vertical and a horizontal pass: at a reach of 5, that is 22
// weights a pixel instead of 121.
Mask blurredMask (const Shape& shape, double softness)
{
    Mask mask (shape.bounds.grown (1));
    mask.forEach ([&] (int x, int y, Point point) { mask.at (x, y) = shape.coverage (point); });
    return spread (spread (mask, softness, 0, 1), softness, 1, 0);
}
} // namespace

void Canvas::fillAll (const Paint& paint)
{
    pixels.forEach ([&] (int x, int y, Point point) { blend (x, y, paint.at (point)); });
}

void Canvas::fill (const Shape& shape, const Paint& paint)
{
    pixels.forEachIn (shape.bounds.grown (1),
                      [&] (int x, int y, Point point)
                      {
                          if (const auto coverage = shape.coverage (point); coverage > 0)
                              blend (x, y, paint.at (point) * coverage);
                      });
}

void Canvas::fillBlurred (const Shape& shape, const Paint& paint, double softness)
{
    const auto mask = blurredMask (shape, softness);
    pixels.forEachIn (mask.getArea(),
                      [&] (int x, int y, Point point) { blend (x, y, paint.at (point) * mask.at (x, y)); });
}

void Canvas::fillInnerShadow (const Shape& shape, Colour colour, double softness, Point offset)
{
    auto opening = shape.moved (offset);
    // The mask is read at each pixel around the unmoved shape, so its bounds must take in both
    // positions; at() does not check its range.
    opening.bounds = opening.bounds.joinedWith (shape.bounds);

    const auto light = blurredMask (opening, softness);
    pixels.forEachIn (shape.bounds.grown (1), [&] (int x, int y, Point point)
                      { blend (x, y, colour * (shape.coverage (point) * (1 - light.at (x, y)))); });
}

void Canvas::draw (const Canvas& other, int offsetY)
{
    pixels.forEachIn (other.getArea().moved ({ 0, (double) offsetY }),
                      [&] (int x, int y, Point) { blend (x, y, other.pixels.at (x, y - offsetY)); });
}

void Canvas::fade (const std::function<double (Point)>& opacityAt)
{
    pixels.forEach ([&] (int x, int y, Point point) { pixels.at (x, y) = pixels.at (x, y) * opacityAt (point); });
}

void Canvas::fadeEdges (double margin)
{
    // The ramps start at 0.5 because that is how far the centre of an outermost pixel lies from
    // the edge, which makes that pixel fully transparent. The margin must be larger than 0.5.
    fade (
        [margin, area = getArea()] (Point point)
        {
            return smoothRamp (0.5, margin, std::min (point.x - area.x, area.right() - point.x))
                   * smoothRamp (0.5, margin, std::min (point.y - area.y, area.bottom() - point.y));
        });
}
} // namespace artwork

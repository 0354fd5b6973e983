/*
 * Turns a path into one layer's blurred mask, held in physical pixels relative to the path's
 * top-left corner. The path's bounds must be known before the sizes are worked out, and both the
 * mask shape and the blur depend on those sizes.
 */
#include "gui/framework/glow/ShadowCache.h"

#include <cmath>

namespace XLV
{
void ShadowCache::Layer::setScale (float scale)
{
    scaledRadius = juce::roundToInt ((float) style.radius * scale);
    scaledSpread = juce::roundToInt ((float) style.spread * scale);
    scaledOffset = { (int) ((float) style.offset.x * scale), (int) ((float) style.offset.y * scale) };

    // Radius 10 and spread 3 add 13 pixels on each side for an outer shadow, 7 for an inner one.
    imageBounds = pathBounds.expanded (scaledRadius + (style.inner ? -scaledSpread : scaledSpread));

    // Room for the anti-aliased edge of a path that no longer ends on whole pixels.
    if (! juce::approximatelyEqual (scale - std::floor (scale), 0.0f))
        imageBounds = imageBounds.expanded (1);
}

void ShadowCache::Layer::render (const juce::Path& unscaledPath, float scale)
{
    pathBounds = (unscaledPath.getBounds() * scale).getSmallestIntegerContainer();
    setScale (scale);
    image = {};

    if (imageBounds.isEmpty())
        return;

    image = juce::Image (juce::Image::SingleChannel, imageBounds.getWidth(), imageBounds.getHeight(), true);

    {
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        // Scales first, then moves the top-left corner of imageBounds to the image's origin.
        g.fillPath (createMaskShape (unscaledPath),
                    juce::AffineTransform::scale (scale).translated (-imageBounds.getTopLeft().toFloat()));
    }

    blurSingleChannel (image, scaledRadius);
}

juce::Path ShadowCache::Layer::createMaskShape (juce::Path shape) const
{
    if (style.spread != 0)
    {
        const auto area = shape.getBounds().expanded ((float) (style.inner ? -style.spread : style.spread));
        // Proportions are kept: a 100 by 50 shape with spread 10 is fitted into 120 by 70 and
        // becomes 120 by 60.
        shape.applyTransform (shape.getTransformToScaleToFit (area, true, juce::Justification::centred));
    }

    // An inner shadow is the shape's surroundings, which the blur bleeds into it.
    if (style.inner)
    {
        // With the even-odd rule, the rectangle added next leaves the shape as a hole.
        shape.setUsingNonZeroWinding (false);
        shape.addRectangle (shape.getBounds().expanded ((float) scaledRadius));
    }

    return shape;
}
} // namespace XLV

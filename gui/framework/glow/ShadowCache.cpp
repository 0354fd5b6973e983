/*
 * Draws layered shadows from one cached image and repeats only the work whose input has changed. A
 * new scale or shape marks the masks as stale; drawing then blurs them, flattens them into an
 * image in physical pixels and places that at the path's position. The scale must be updated
 * before the path is set, because the scaled copy of the path is made with it. A path that has
 * only moved by an amount its coordinates represent exactly reuses the image.
 */
#include "gui/framework/glow/ShadowCache.h"

namespace XLV
{
namespace
{
/** Graphics would turn the mask into an edge table with an edge at nearly every pixel, at several times the cost. */
void compositeOuterLayer (juce::Image& target, juce::Point<int> targetOrigin, const ShadowCache::Layer& layer)
{
    if (layer.getImage().isNull())
        return;

    // The pixels are written directly, without clipping, so this area must lie inside the target.
    // composite() ensures it by including each outer layer's draw bounds in the union.
    const auto area = layer.getDrawBounds() - targetOrigin;
    const auto colour = layer.getStyle().colour.getPixelARGB();
    const auto width = area.getWidth();

    const juce::Image::BitmapData mask (layer.getImage(), juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pixels (target, area.getX(), area.getY(), width, area.getHeight(),
                                          juce::Image::BitmapData::readWrite);

    for (int y = 0; y < area.getHeight(); ++y)
    {
        const auto* coverage = mask.getLinePointer (y);
        auto* row = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (y));

        // The blend takes its opacity in 256ths.
        for (int x = 0; x < width; ++x)
            row[x].blend (colour, coverage[x] + 1u);
    }
}

void compositeInnerLayer (juce::Image& target, juce::Point<int> targetOrigin, const ShadowCache::Layer& layer,
                          const juce::Path& scaledPath)
{
    juce::Graphics g (target);
    g.setOrigin (-targetOrigin);
    // Keeps the shadow inside the shape; the mask itself reaches beyond it.
    g.reduceClipRegion (scaledPath);
    g.setColour (layer.getStyle().colour);

    // Wherever an offset or a spread has drawn the mask away, the shadow is solid.
    const auto maskArea = layer.getDrawBounds();
    // With path bounds from 0 to 100, a radius of 5 and an offset of 10 at scale 1, the mask spans
    // 5 to 115, so the strip from 0 to 5 is filled here.
    juce::RectangleList<int> uncovered (layer.getPathBounds());

    if (! maskArea.isEmpty())
        uncovered.subtract (maskArea);

    g.fillRectList (uncovered);
    // The final true uses the image as a mask for the current colour.
    g.drawImageAt (layer.getImage(), maskArea.getX(), maskArea.getY(), true);
}
} // namespace

ShadowCache::ShadowCache() : ShadowCache ({ ShadowStyle {} }) {}

ShadowCache::ShadowCache (std::initializer_list<ShadowStyle> styles) : layers (styles.begin(), styles.end()) {}

void ShadowCache::render (juce::Graphics& g, const juce::Path& newPath)
{
    updateScale (g);
    setPath (newPath);
    draw (g);
}

void ShadowCache::updateScale (juce::Graphics& g)
{
    const auto newScale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // A tolerance, so that rounding noise in the scale does not cause another blur.
    if (! juce::approximatelyEqual (newScale, scale))
    {
        scale = newScale;
        needsRender = true;
    }
}

void ShadowCache::setPath (juce::Path newPath)
{
    // Updated before the early return, so a moved but otherwise equal shape is drawn in its new
    // place.
    origin = newPath.getBounds().getTopLeft();
    newPath.applyTransform (juce::AffineTransform::translation (-origin));

    // A pending render skips the comparison: after a scale change scaledPath must be rebuilt even
    // for an equal path.
    if (! needsRender && newPath == path)
        return;

    path = std::move (newPath);
    scaledPath = path;
    scaledPath.applyTransform (juce::AffineTransform::scale (scale));
    needsRender = true;
}

void ShadowCache::draw (juce::Graphics& g)
{
    if (needsRender)
        renderLayers();

    if (needsComposite)
        composite();

    drawCachedImage (g);
}

void ShadowCache::renderLayers()
{
    for (auto& layer : layers)
        layer.render (path, scale);

    needsComposite = true;
    needsRender = false;
}

void ShadowCache::composite()
{
    juce::Rectangle<int> area;

    // Inner layers are clipped to the path, so its bounds are enough for them.
    for (const auto& layer : layers)
        area = area.getUnion (layer.getStyle().inner ? layer.getPathBounds() : layer.getDrawBounds());

    compositeOrigin = area.getTopLeft().toFloat();
    compositeImage = {};
    // Cleared before the empty check, so an empty result is not worked out again at each draw; the
    // null image then draws nothing.
    needsComposite = false;

    if (area.isEmpty())
        return;

    compositeImage = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    for (const auto& layer : layers)
    {
        if (layer.getStyle().inner)
            compositeInnerLayer (compositeImage, area.getTopLeft(), layer, scaledPath);
        else
            compositeOuterLayer (compositeImage, area.getTopLeft(), layer);
    }
}

void ShadowCache::drawCachedImage (juce::Graphics& g) const
{
    if (compositeImage.isNull())
        return;

    const juce::Graphics::ScopedSaveState savedState (g);
    // The image is drawn with the current opacity, which the caller may have lowered.
    g.setOpacity (1.0f);

    // The image then lands on the nearest physical pixel and is copied. Resampling it for the sake of half a pixel
    // would cost about as much as blurring it again.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // compositeOrigin is in physical pixels and origin in logical ones, hence the order. At scale
    // 2, offsets of -10 and 50 give 50 - 10 / 2 = 45.
    g.drawImageTransformed (
        compositeImage, juce::AffineTransform::translation (compositeOrigin).scaled (1.0f / scale).translated (origin));
}
} // namespace XLV

#pragma once

#include "gui/framework/glow/ShadowStyle.h"

#include <juce_graphics/juce_graphics.h>

#include <initializer_list>
#include <vector>

namespace XLV
{
/** Draws layered glows and shadows around a path, and blurs again only when the shape or the display scale changes.
    Message thread only.

    Shapes are compared exactly, and moving a path by a fraction changes how its coordinates round. To draw one shape in
    many places, keep the path still and move the graphics context.
*/
class ShadowCache
{
public:
    /** The blurred mask of one style. Its rectangles are in physical pixels from the path's top-left corner. */
    class Layer
    {
    public:
        explicit Layer (const ShadowStyle& layerStyle) : style (layerStyle) {}

        /** Rasterises and blurs the path, which is in logical pixels. */
        void render (const juce::Path& unscaledPath, float scale);

        /** Works out the layer's sizes at this scale, around the path that was last rendered. */
        void setScale (float scale);

        const ShadowStyle& getStyle() const noexcept { return style; }

        /** A single-channel mask, null when the layer has nothing to draw. */
        const juce::Image& getImage() const noexcept { return image; }

        juce::Rectangle<int> getPathBounds() const noexcept { return pathBounds; }

        /** Where the mask goes, the style's offset included. */
        juce::Rectangle<int> getDrawBounds() const noexcept { return imageBounds + scaledOffset; }

    private:
        juce::Path createMaskShape (juce::Path shape) const;

        ShadowStyle style;
        juce::Image image;
        juce::Rectangle<int> imageBounds, pathBounds;
        int scaledRadius = 0, scaledSpread = 0;
        juce::Point<int> scaledOffset;
    };

    /** One black layer of the smallest radius. */
    ShadowCache();

    /** Later layers are drawn over earlier ones. */
    ShadowCache (std::initializer_list<ShadowStyle> styles);

    ShadowCache (ShadowCache&&) = default;
    ShadowCache& operator= (ShadowCache&&) = default;

    /** Draws the layers around the path: `updateScale`, `setPath` and `draw`, in that order. */
    void render (juce::Graphics&, const juce::Path&);

    void updateScale (juce::Graphics&);
    void setPath (juce::Path newPath);

    /** Runs `renderLayers` and `composite` if they are due, then `drawCachedImage`. */
    void draw (juce::Graphics&);

    void renderLayers();
    void composite();
    void drawCachedImage (juce::Graphics&) const;

    const std::vector<Layer>& getLayers() const noexcept { return layers; }

    /** Blurs a single-channel image in place with a triangular kernel, repeating the edge pixels outwards.
        The radius is kept within 1 to 254 and has next to no bearing on the cost.
    */
    static void blurSingleChannel (juce::Image&, int radius);

private:
    juce::Path path, scaledPath;
    juce::Point<float> origin;
    juce::Image compositeImage;
    juce::Point<float> compositeOrigin;
    std::vector<Layer> layers;
    bool needsComposite = true, needsRender = true;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShadowCache)
};
} // namespace XLV

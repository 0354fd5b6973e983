/*
 * Checks the cached glows and shadows at three levels: the blur against a slow convolution written
 * from its definition, a layer's bounds against worked numbers, and the painted result pixel by
 * pixel. The paint helper renders through a scaled graphics context onto a transparent canvas, so
 * alpha shows where the shadow fell. The remaining tests are about the cache as state: they paint
 * repeatedly with one cache and check when its blurred mask is kept, replaced or dropped.
 */
#include "gui/framework/glow/ShadowCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using XLV::ShadowCache;
using Area = juce::Rectangle<int>;

const juce::Colour red { 0xffff0000 }, blue { 0xff0000ff };

juce::Path square (float x, float y, float size)
{
    juce::Path path;
    path.addRectangle (x, y, size, size);
    return path;
}

juce::Image paint (ShadowCache& cache, const juce::Path& path, float scale = 1.0f)
{
    juce::Image canvas (juce::Image::ARGB, 200, 200, true);
    juce::Graphics g (canvas);
    // The cache is given no scale of its own here; it has to take it from the context's transform.
    g.addTransform (juce::AffineTransform::scale (scale));

    // The caller's brush must have no bearing on the glow.
    g.setOpacity (0.1f);
    cache.render (g, path);
    return canvas;
}

int alphaAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha();
}

Area paintedArea (const juce::Image& image)
{
    Area area;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (alphaAt (image, x, y) > 0)
                area = area.getUnion ({ x, y, 1, 1 });

    return area;
}

/** One pass by the definition, along (dx, dy). */
juce::Image convolve (const juce::Image& source, int radius, int dx, int dy)
{
    // Writes into a copy, since neighbouring pixels still need the unblurred source.
    auto result = source.createCopy();
    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < from.height; ++y)
    {
        for (int x = 0; x < from.width; ++x)
        {
            // The weights form a triangle that sums to (radius + 1) squared, for example 1 2 1
            // over 4 for radius 1. Taps beyond an edge repeat the edge pixel. The result is cut to
            // an integer, not rounded, and because the test compares exactly, that step must stay
            // the same on both sides.
            int sum = 0;

            for (int tap = -radius; tap <= radius; ++tap)
                sum += (radius + 1 - std::abs (tap))
                       * *from.getPixelPointer (std::clamp (x + tap * dx, 0, from.width - 1),
                                                std::clamp (y + tap * dy, 0, from.height - 1));

            *to.getPixelPointer (x, y) = (juce::uint8) ((float) sum * (1.0f / (float) juce::square (radius + 1)));
        }
    }

    return result;
}

TEST (Blur, EqualsADirectTriangularConvolution)
{
    // A radius of 0 acts as 1 and 300 as 254. Other rows have images one pixel wide or high, or a
    // radius larger than the image, where most taps land on the clamped edge.
    const struct
    {
        int width, height, radius, effectiveRadius;
    } cases[] { { 37, 21, 1, 1 }, { 37, 21, 0, 1 }, { 70, 53, 6, 6 },    { 19, 45, 24, 24 },
                { 1, 9, 3, 3 },   { 9, 1, 3, 3 },   { 600, 2, 300, 254 } };

    // A fixed seed makes a failure repeatable. Noise of at most 127 plus a ramp of at most 127
    // stays within a byte.
    juce::Random random (1);

    for (const auto& [width, height, radius, effectiveRadius] : cases)
    {
        juce::Image image (juce::Image::SingleChannel, width, height, true);

        // Noise on a ramp, which no radius flattens.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelAt (x, y, red.withAlpha ((juce::uint8) (random.nextInt (128) + 128 * x / width)));

        // The reference comes first because blurSingleChannel works in place. Its horizontal pass
        // goes before the vertical one; values are cut after each, so the order can change the
        // result.
        const auto expected = convolve (convolve (image, effectiveRadius, 1, 0), effectiveRadius, 0, 1);
        ShadowCache::blurSingleChannel (image, radius);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ (alphaAt (image, x, y), alphaAt (expected, x, y)) << radius << " at " << x << ", " << y;
    }
}

TEST (ShadowCache, LayersScaleTheirRadiusSpreadAndOffset)
{
    // In the third row the 20-pixel square becomes 40, the radius 2 and the offset (6, 8), giving
    // 6 - 2 = 4, 8 - 2 = 6 and a side of 40 + 4 = 44. The rows with fractional scales expect one
    // more pixel on each side. The inner shadow in the last row grows by a single pixel, whatever
    // its radius and spread.
    const struct
    {
        XLV::ShadowStyle style;
        float scale;
        Area drawBounds;
    } cases[] {
        { { red, 4 }, 1.0f, { -4, -4, 28, 28 } },
        { { red, 4 }, 1.25f, { -6, -6, 37, 37 } },
        { { red, 1, { 3, 4 } }, 2.0f, { 4, 6, 44, 44 } },
        { { red, 3, { 3, -3 } }, 1.5f, { -1, -9, 40, 40 } },
        { { red, 5 }, 1.5f, { -9, -9, 48, 48 } },
        { { red, 4, {}, 3 }, 2.0f, { -14, -14, 68, 68 } },
        { { red, 4, {}, 3, true }, 1.0f, { -1, -1, 22, 22 } },
    };

    for (const auto& row : cases)
    {
        ShadowCache::Layer layer (row.style);
        layer.render (square (0.0f, 0.0f, 20.0f), row.scale);

        EXPECT_EQ (layer.getDrawBounds().toString(), row.drawBounds.toString()) << "row " << &row - cases;
        EXPECT_EQ (layer.getImage().getBounds(), row.drawBounds.withZeroOrigin());
    }
}

TEST (ShadowCache, AnOuterGlowFadesOutAroundTheShapeAtAnyScale)
{
    ShadowCache cache { { red, 3, { 5, -2 }, 2 } };
    const auto shape = square (30.0f, 40.0f, 20.0f);

    // The spread and the offset put the shape at (33, 36), 24 a side. The kernel is 1 2 3 4 3 2 1, over 16.
    const auto picture = paint (cache, shape);
    // Starts one pixel outside the glow, whose edge is at 33 - 3 = 30. The expected values are
    // running sums of the kernel: 1, 1 + 2 = 3, 6, 10 and so on up to 16.
    int x = 29;

    for (const auto sixteenths : { 0, 1, 3, 6, 10, 13, 15, 16 })
        EXPECT_NEAR (alphaAt (picture, x++, 48), 255 * sixteenths / 16, 1);

    EXPECT_EQ (picture.getPixelAt (45, 48), red);
    EXPECT_EQ (paintedArea (picture), Area (33, 36, 24, 24).expanded (3));

    // At twice the scale the faintest pixels, 1 in 49, still show.
    EXPECT_EQ (paintedArea (paint (cache, shape, 2.0f)), Area (66, 72, 48, 48).expanded (6));
}

TEST (ShadowCache, LaterLayersLieOverEarlierOnes)
{
    ShadowCache cache;
    cache = { { red, 1, {}, 10 }, { blue.withAlpha (0.75f), 1 } };
    const auto picture = paint (cache, square (50.0f, 50.0f, 20.0f));

    // The red spread reaches out to 40 but the blue layer only to 49, so this pixel is red alone.
    // In the middle, blue at 0.75 leaves a quarter of the red, about 64.
    EXPECT_EQ (picture.getPixelAt (45, 60), red);
    EXPECT_NEAR (picture.getPixelAt (60, 60).getRed(), 64, 1);
    EXPECT_NEAR (picture.getPixelAt (60, 60).getBlue(), 191, 1);
}

TEST (ShadowCache, AnInnerShadowStaysInsideAndIsSolidWhereItsMaskHasMovedAway)
{
    juce::Path disc;
    disc.addEllipse (50.0f, 50.0f, 60.0f, 60.0f);

    ShadowCache cache { { red, 3, { 10, 0 }, 0, true } };
    const auto picture = paint (cache, disc);

    // The mask's left edge moves from 50 to 60. Pixel 53 is further than the radius from it and so
    // is solid; pixel 60 is the first one under the mask, where 10/16 of it leaves 6/16 of shadow.
    // The curved edge explains the wide tolerance.
    EXPECT_EQ (picture.getPixelAt (53, 80), red);
    EXPECT_NEAR (alphaAt (picture, 60, 80), 255 * 6 / 16, 10);
    EXPECT_EQ (alphaAt (picture, 80, 80), 0);
    EXPECT_EQ (alphaAt (picture, 52, 52), 0) << "within the bounds, but outside the disc";

    // A spread of 40 from each side leaves nothing of a 60-pixel disc, so no mask image is made
    // and the whole shape is filled.
    ShadowCache shrunkAway { { red, 1, {}, 40, true } };
    EXPECT_EQ (paint (shrunkAway, disc).getPixelAt (80, 80), red);
    EXPECT_TRUE (shrunkAway.getLayers().front().getImage().isNull());
}

TEST (ShadowCache, BlursAgainOnlyForANewShapeWindingOrScale)
{
    ShadowCache cache { { red, 3 } };
    juce::Image lastMask;

    const auto blurs = [&] (const juce::Path& path, float scale)
    {
        paint (cache, path, scale);
        const auto& mask = cache.getLayers().front().getImage();
        // Images compare by the pixel data they share, not by content, so a difference means a new
        // mask was made. Holding on to the last one also stops its memory from being reused for
        // the next.
        return std::exchange (lastMask, mask) != mask;
    };

    auto shape = square (10.0f, 10.0f, 20.0f);
    EXPECT_TRUE (blurs (shape, 1.0f));
    // The same square elsewhere must reuse the mask at a new position. This paint bypasses the
    // lambda, so a needless blur here would show up in the next check.
    EXPECT_EQ (paintedArea (paint (cache, square (70.0f, 90.0f, 20.0f))), Area (67, 87, 26, 26));
    EXPECT_FALSE (blurs (shape, 1.0f));
    EXPECT_FALSE (blurs (shape, std::nextafter (1.0f, 2.0f)));
    EXPECT_TRUE (blurs (shape, 0.9f));
    EXPECT_FALSE (blurs (shape, 0.9f));

    shape.setUsingNonZeroWinding (false);
    EXPECT_TRUE (blurs (shape, 0.9f));

    shape.applyTransform (juce::AffineTransform::scale (1.01f));
    EXPECT_TRUE (blurs (shape, 0.9f));
}

TEST (ShadowCache, AnEmptyShapeLeavesNoStaleImage)
{
    ShadowCache cache;
    EXPECT_EQ (paint (cache, square (0.0f, 0.0f, 20.0f)).getPixelAt (10, 10), juce::Colours::black);
    // The cache still holds the square from the line above, and none of it may appear.
    EXPECT_TRUE (paintedArea (paint (cache, {})).isEmpty());
}
} // namespace

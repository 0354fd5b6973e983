/*
 * Draws a linear slider into a blank image and looks for exact colours in it, to check where the
 * line and the thumb lie and how the glow behaves. The look is kept for a whole test, so a style,
 * colour or dimming set on it holds for the later drawings.
 */
#include "gui/product/looks/DrovanelLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
/** A slider of 124 by 40 pixels, whose line therefore runs along y = 20 from x = 12 to x = 112. */
class LinearSliderLook : public testing::Test
{
protected:
    LinearSliderLook()
    {
        look.setGlowColours (velmoris::palette::purpleLight);
        look.setThumbImages (makeThumb (juce::Colours::red), makeThumb (juce::Colours::green));
    }

    static juce::Image makeThumb (juce::Colour colour)
    {
        juce::Image thumb (juce::Image::ARGB, 10, 20, false);
        thumb.clear (thumb.getBounds(), colour);
        return thumb;
    }

    juce::Image draw (float proportion)
    {
        // Cleared to transparent, so that a pixel left undrawn can be told from a painted one.
        juce::Image image (juce::Image::ARGB, 124, 40, true);
        juce::Graphics g (image);
        look.drawLinearSlider (g, 0, 0, 124, 40, proportion * 124, 0, 0, juce::Slider::LinearHorizontal, slider);
        return image;
    }

    // Gives the box around all exact matches, or an empty one if there are none. Blended edge
    // pixels do not match, hence the tolerances of one pixel.
    static juce::Rectangle<int> findArea (const juce::Image& image, juce::Colour colour)
    {
        juce::Rectangle<int> area;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) == colour)
                    area = area.getUnion ({ x, y, 1, 1 });

        return area;
    }

    DrovanelLookAndFeel look { {}, 0 };
    juce::Slider slider;
};

TEST_F (LinearSliderLook, LineRunsFromItsOriginToTheThumb)
{
    const auto line = velmoris::palette::purpleLight.shape;

    // The thumb covers the last 5 pixels, and the round end adds one.
    EXPECT_EQ (findArea (draw (0.25f), juce::Colours::red), juce::Rectangle (32, 16, 10, 20));
    EXPECT_NEAR (findArea (draw (0.25f), line).getX(), 12, 1);
    EXPECT_EQ (findArea (draw (0.25f), line).getRight(), 32);

    look.linearStyle = DrovanelLookAndFeel::fromCentre;
    // The centre is at 12 + 50 = 62, and the thumb, centred on 12 + 0.25 * 100 = 37, ends at 42.
    EXPECT_EQ (findArea (draw (0.25f), line).getX(), 42);
    EXPECT_NEAR (findArea (draw (0.25f), line).getRight(), 62, 1);
    EXPECT_NEAR (findArea (draw (1.0f), line).getX(), 62, 1);

    look.linearStyle = 2;
    EXPECT_TRUE (findArea (draw (0.25f), juce::Colours::red).isEmpty());
}

TEST_F (LinearSliderLook, GlowTakesNewColoursAndGoesOutWhenDimmed)
{
    // Six pixels above the line and far from the thumb, so that only the glow can colour this
    // pixel.
    const auto aboveLine = [this] { return draw (1.0f).getPixelAt (50, 14); };

    EXPECT_GT (aboveLine().getBlue(), aboveLine().getGreen());
    look.setGlowColours (velmoris::palette::tealLight);
    EXPECT_GT (aboveLine().getGreen(), aboveLine().getBlue());

    look.dimmed = true;
    EXPECT_TRUE (aboveLine().isTransparent());
    EXPECT_FALSE (findArea (draw (1.0f), juce::Colours::green).isEmpty());
}
} // namespace

/*
 * Checks the filmstrip look: how images are registered and found by name, how a strip is cut into
 * frames, which frame a value picks, and how slider thumbs, track fills and bubbles are placed.
 * The strips are made on the fly, with each frame's index stored in its red channel, so a test can
 * draw a knob and read back the frame it got. Drawing goes to an off-screen image, mostly without
 * a window; the test for the knob under the mouse opens one because it needs real pointer input.
 */
#include "gui/framework/looks/XLVImageLoader.h"
#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/XLVSlider.h"
#include "tests/support/Input.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <list>

using namespace juce;

namespace
{
constexpr int frameSize = 4;
// Lies outside the 0 to 255 of a colour channel, so it cannot be mistaken for a frame.
constexpr int noFrame = -1;

Image makeFilled (int width, int height, Colour colour)
{
    Image image (Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

/** A strip whose frames carry their index in the red channel. */
MemoryBlock encodeStrip (int numFrames, uint8 blue = 200)
{
    // The index has to fit a byte, which limits a strip to 256 frames. PNG is lossless, so the
    // index survives encoding and decoding exactly.
    Image strip (Image::ARGB, frameSize, frameSize * numFrames, true);

    for (int i = 0; i < numFrames; ++i)
        strip.clear ({ 0, i * frameSize, frameSize, frameSize }, Colour ((uint8) i, 0, blue));

    MemoryOutputStream stream;
    PNGImageFormat().writeImageToStream (strip, stream);
    return stream.getMemoryBlock();
}

Image render (int width, int height, const std::function<void (Graphics&)>& paint)
{
    Image image (Image::ARGB, width, height, true);
    Graphics g (image);
    paint (g);
    return image;
}

int frameShownBy (const Image& image)
{
    const auto pixel = image.getPixelAt (1, 1);
    // Frame 0 has no red but is opaque, so transparency is what tells it from nothing drawn.
    return pixel.isTransparent() ? noFrame : pixel.getRed();
}

Rectangle<int> getPaintedArea (const Image& image)
{
    RectangleList<int> area;
    // Pixels below half opacity are left out of the bounds.
    image.createSolidAreaMask (area, 0.5f);
    return area.getBounds();
}

class Filmstrips : public testing::Test
{
protected:
    Filmstrips() { add ("KNOB", encodeStrip (101)); }

    void add (const String& name, MemoryBlock bytes)
    {
        // A list does not move its elements as it grows, so the address passed to the loader stays
        // good while the fixture lives, however many images are added.
        const auto& kept = files.emplace_back (std::move (bytes));
        loader.addImage (name, kept.getData(), (int) kept.getSize());
    }

    static Image drawKnob (XLVLookAndFeel& look, Slider& slider, float proportion)
    {
        return render (40, 40,
                       [&] (Graphics& g) { look.drawRotarySlider (g, 0, 0, 40, 40, proportion, 0, 1, slider); });
    }

    static Image drawFrame (XLVLookAndFeel& look, float value, float opacity = 1.0f, bool desaturate = false)
    {
        return render (8, 8, [&] (Graphics& g) { look.drawFilmstripFrame (g, value, 8, 8, opacity, desaturate); });
    }

    std::list<MemoryBlock> files;
    XLVImageLoader& loader = *XLVImageLoader::getInstance();
};

TEST_F (Filmstrips, TheFirstImageOfANameIsFoundInAnyCase)
{
    // The second registration differs only in case and must not replace the first: the height
    // found belongs to 101 frames, not 2.
    add ("knob", encodeStrip (2));
    add ("broken", MemoryBlock (64, true));

    EXPECT_EQ (loader.getImage ("knob", {}).getHeight(), 101 * frameSize);
    EXPECT_TRUE (loader.getImage ("broken", {}).isNull());
    EXPECT_TRUE (loader.getImage ("unknown", {}).isNull());
}

TEST_F (Filmstrips, AnUnregisteredNameIsLookedForInTheFallbackFolder)
{
    const auto folder = test::Sandbox::getScratchFolder();
    const auto bytes = encodeStrip (3);

    // The folder also gets a file called KNOB with only 3 frames. Finding 101 frames below proves
    // that a registered image goes before a file.
    for (const auto* name : { "loose.png", "KNOB" })
        ASSERT_TRUE (folder.getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize()));

    EXPECT_EQ (loader.getImage ("loose.png", folder.getFullPathName()).getHeight(), 3 * frameSize);
    EXPECT_EQ (loader.getImage ("KNOB", folder.getFullPathName()).getHeight(), 101 * frameSize);
    EXPECT_TRUE (loader.getImage ("missing.png", folder.getFullPathName()).isNull());
}

TEST_F (Filmstrips, ADecodedStripOutlastsItsUsersAndTheImageCachesSweep)
{
    // The property belongs to the decoded pixel data, and no Image here keeps that alive after
    // this line. A strip decoded afresh would come back without the mark.
    loader.getImage ("KNOB", {}).getProperties()->set ("seen", true);
    ImageCache::releaseUnusedImages();

    EXPECT_TRUE (loader.getImage ("KNOB", {}).getProperties()->contains ("seen"));
}

TEST_F (Filmstrips, AStripIsCutIntoFrames)
{
    XLVLookAndFeel::FilmstripImages strip;
    strip.load ("KNOB", "unknown", 101, {});

    // An alternate name that cannot be found falls back to the normal strip.
    EXPECT_EQ (strip.alternate, strip.normal);
    EXPECT_EQ (strip.getFrame (100, false).getBounds(), Rectangle<int> (frameSize, frameSize));
    EXPECT_EQ (frameShownBy (strip.getFrame (100, false)), 100);
    EXPECT_TRUE (strip.getFrame (101, false).isNull());

    // When the normal image is missing, the earlier cut stays as it was: 101 frames and not 7.
    strip.load ("unknown", "KNOB", 7, {});
    EXPECT_EQ (strip.numFrames, 101);

    // 404 rows cut into 100 frames give a height of 4 with 4 rows over, and index 100 would fall
    // on those.
    strip.load ("KNOB", "KNOB", 100, {});
    EXPECT_TRUE (strip.getFrame (100, false).isNull()) << "rows left over are no frame";
}

TEST_F (Filmstrips, AStripOfFewerThanOneFrameStaysEmpty)
{
    // Neither count may lead to a division or a frame height. The plain frame draws nothing, while
    // the rotary slider falls back to the standard drawing.
    for (const auto numFrames : { 0, -3 })
    {
        XLVLookAndFeel look ("KNOB", numFrames);
        Slider slider;

        EXPECT_TRUE (look.filmstrip.normal.isNull());
        EXPECT_EQ (look.filmstrip.frameHeight, 0);
        EXPECT_EQ (frameShownBy (drawFrame (look, 0.5f)), noFrame);
        EXPECT_FALSE (drawKnob (look, slider, 0.5f).getPixelAt (20, 20).isTransparent()) << "JUCE's own knob";
    }
}

TEST_F (Filmstrips, AValueChoosesItsFrame)
{
    struct Case
    {
        float value;
        bool invert, round;
        int offset, knobFrame, plainFrame;
    };

    // An index is the value times 100, cut to an integer: 0.999 gives 99, or 100 when rounded. The
    // offset is added afterwards and the result kept within the strip, so 0.99 with 5 is 104 and
    // ends at 100. The two last columns differ because drawFilmstripFrame applies neither
    // inversion nor rounding nor a negative offset; 0.25 with -5 is 20 for the knob but 25 for the
    // plain frame.
    constexpr Case cases[] {
        { 0.5f, false, false, 0, 50, 50 },   { 0.999f, false, false, 0, 99, 99 }, { 1.0f, false, false, 0, 100, 100 },
        { 0.999f, false, true, 0, 100, 99 }, { 0.505f, false, true, 0, 51, 50 },  { 0.499f, false, true, 0, 49, 49 },
        { 0.0f, true, false, 0, 100, 0 },    { 0.25f, false, false, 5, 30, 30 },  { 0.99f, false, false, 5, 100, 100 },
        { 0.25f, false, false, -5, 20, 25 }, { 0.0f, false, false, -5, 0, 0 },
    };

    XLVLookAndFeel look ("KNOB", 101);
    Slider slider;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        // All three settings are written for each row, so none carries over from the row before.
        look.invertFrames = c.invert;
        look.roundFrameIndex = c.round;
        look.frameOffset = c.offset;

        EXPECT_EQ (frameShownBy (drawKnob (look, slider, c.value)), c.knobFrame);
        EXPECT_EQ (frameShownBy (drawFrame (look, c.value)), c.plainFrame);
    }
}

TEST_F (Filmstrips, GreyAndTranslucentFramesLeaveTheStripAsItIs)
{
    XLVLookAndFeel look ("KNOB", 101);
    XLVSlider slider;
    slider.drawDesaturated = true;

    EXPECT_EQ (drawKnob (look, slider, 0.0f).getPixelAt (1, 1).getSaturation(), 0.0f);
    EXPECT_EQ (drawFrame (look, 0.0f, 1.0f, true).getPixelAt (1, 1).getSaturation(), 0.0f);
    EXPECT_NEAR (drawFrame (look, 0.0f, 0.5f).getPixelAt (1, 1).getFloatAlpha(), 0.5f, 0.01f);
    // Drawn last on purpose: if the grey or faint drawing had altered the shared strip, this frame
    // would no longer have its full colour.
    EXPECT_EQ (drawFrame (look, 0.0f).getPixelAt (1, 1), Colour (0, 0, 200));
}

TEST_F (Filmstrips, AKnobUnderTheMouseShowsTheAlternateStrip)
{
    // The two strips differ only in blue, 200 against 90, which shows which of them was drawn.
    add ("LIT", encodeStrip (101, 90));
    XLVLookAndFeel look ({}, 0);
    look.filmstrip.load ("KNOB", "LIT", 101, {});
    Slider slider (Slider::Rotary, Slider::NoTextBox);
    slider.setSize (40, 40);
    const test::Window window (slider);

    EXPECT_EQ (drawKnob (look, slider, 0.0f).getPixelAt (1, 1).getBlue(), 200);
    test::moveTo (slider);
    EXPECT_EQ (drawKnob (look, slider, 0.0f).getPixelAt (1, 1).getBlue(), 90);
}

TEST (LinearSliderLook, TheThumbAndTheFillFollowTheInsetTrack)
{
    XLVLookAndFeel look ({}, 0);
    look.thumbImage = makeFilled (10, 6, Colours::red);
    look.trackImage = makeFilled (2, 2, Colours::blue);
    look.trackMargin = 5;
    look.thumbOffset = 2;
    XLVSlider slider;

    const auto getArea = [&] (auto draw, Slider::SliderStyle style, float position)
    {
        return getPaintedArea (
            render (100, 100, [&] (Graphics& g) { (look.*draw) (g, 0, 0, 100, 100, position, 0, 0, style, slider); }));
    };

    const auto thumb = &XLVLookAndFeel::drawLinearSliderThumb;
    const auto fill = &XLVLookAndFeel::drawLinearSliderBackground;

    // The thumb's centre runs from 10 to 90 across, from 5 to 95 downwards, and from 3 to 97 in other styles.
    EXPECT_EQ (getArea (thumb, Slider::LinearHorizontal, 25.0f), Rectangle<int> (25, 2, 10, 6));
    EXPECT_EQ (getArea (fill, Slider::LinearHorizontal, 25.0f), Rectangle<int> (0, 0, 30, 100));
    EXPECT_EQ (getArea (thumb, Slider::LinearVertical, 100.0f), Rectangle<int> (2, 92, 10, 6));

    // The slider's own thumb size goes before the image's. With a width of 30 the centre stops at
    // 100 - 5 - 15 = 80, so the thumb starts at 65 and the fill ends at 80.
    slider.thumbWidth = 30;
    slider.thumbHeight = 12;
    EXPECT_EQ (getArea (thumb, Slider::LinearHorizontal, 100.0f), Rectangle<int> (65, 2, 30, 12));
    EXPECT_EQ (getArea (fill, Slider::LinearHorizontal, 100.0f), Rectangle<int> (0, 0, 80, 100));
    // Other styles take no notice of the margin, the offset or the slider's thumb size: the image
    // keeps its 10 by 6 and ends flush with the area.
    EXPECT_EQ (getArea (thumb, Slider::TwoValueVertical, 100.0f), Rectangle<int> (0, 94, 10, 6));
}

TEST (BubbleLook, ABubbleIsAnOutlinedTranslucentBoxWithoutATip)
{
    XLVLookAndFeel look ({}, 0);
    Component widget;
    XLV::ValueBubble bubble (widget, &widget, {});
    const Rectangle<int> body (10, 10, 40, 30);

    const auto draw = [&] {
        return render (60, 60, [&] (Graphics& g) { look.drawBubble (g, bubble, { 30.0f, 55.0f }, body.toFloat()); });
    };

    // The tip lies at row 55, below the box, so bounds equal to the body show that no pointer is
    // drawn towards it.
    EXPECT_EQ (getPaintedArea (draw()), body);
    EXPECT_EQ (draw().getPixelAt (10, 10), Colours::yellow);
    EXPECT_NEAR (draw().getPixelAt (30, 25).getFloatAlpha(), 0.5f, 0.01f);

    // With rounded corners the box's first pixel falls outside the outline.
    look.cornerSize = 10;
    EXPECT_TRUE (draw().getPixelAt (10, 10).isTransparent());
}
} // namespace

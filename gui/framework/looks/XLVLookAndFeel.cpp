/*
 * Draws sliders from images held in public fields. A rotary slider turns its proportion into a
 * frame index and paints that frame, or falls back to JUCE's V2 drawing when no strip is loaded. A
 * horizontal slider converts its position with the same inset for the track and for the thumb, so
 * the filled part ends at the thumb's middle. Thumb size, greying and popup placement are read
 * from the slider when it is an `XLVSlider`, and other sliders get defaults.
 */
#include "gui/framework/looks/XLVLookAndFeel.h"

#include "gui/framework/widgets/XLVSlider.h"

#include <cmath>

namespace juce
{
namespace
{
// Keeps the fill's edge under the outline.
constexpr float bubbleFillInset = 0.1f;

// A null component stands for the application's default look-and-feel. The result is null when the
// look found is of another class.
const XLVLookAndFeel* findLook (const Component* component)
{
    return dynamic_cast<const XLVLookAndFeel*> (component != nullptr ? &component->getLookAndFeel()
                                                                     : &LookAndFeel::getDefaultLookAndFeel());
}

const XLVSlider* asFrameworkSlider (const Slider& slider)
{
    return dynamic_cast<const XLVSlider*> (&slider);
}

void drawFrame (Graphics& g, Image frame, Rectangle<int> area, RectanglePlacement placement, bool desaturate)
{
    if (desaturate && frame.isValid())
    {
        // The frame shares its pixels with the strip, so desaturating it without a copy would turn
        // the strip itself grey for later draws.
        frame = frame.createCopy();
        frame.desaturate();
    }

    g.drawImage (frame, area.toFloat(), placement);
}

/** Where a slider position lands along one axis once the track is inset at both ends. */
float toInsetTrack (float sliderPos, int origin, int extent, int inset)
{
    // With origin 0, extent 200 and inset 20 the track runs from 20 to 180, so position 50 lands
    // at 160 * 50 / 200 + 20 = 60.
    const auto start = (float) (origin + inset);
    const auto end = (float) (extent - inset);

    // A track without length would divide by zero below.
    if (extent == origin)
        return start;

    return (end - start) * (sliderPos - (float) origin) / (float) (extent - origin) + start;
}

// Returns the left or top edge of the thumb. The inset includes half the thumb, so its outer edges
// stop at the margin: with extent 200, thumb 30 and margin 5, position 0 gives edge 5, and
// position 200 gives 165, where the thumb ends at 195.
int getThumbEdge (float sliderPos, int origin, int extent, int thumbLength, int margin)
{
    const auto half = thumbLength / 2;
    return (int) (toInsetTrack (sliderPos, origin, extent, half + margin) - (float) half);
}
} // namespace

XLVLookAndFeel::XLVLookAndFeel (const String& filmstripName, int numFrames)
{
    // Both strips come from one name, so a hovered knob looks like an idle one until a different
    // alternate is loaded.
    filmstrip.load (filmstripName, filmstripName, numFrames, {});
    setColour (TooltipWindow::textColourId, Colours::white);
}

int XLVLookAndFeel::findFrameWidth (Component* component)
{
    const auto* look = findLook (component);
    return look != nullptr ? look->filmstrip.frameWidth : 0;
}

int XLVLookAndFeel::findFrameHeight (Component* component)
{
    const auto* look = findLook (component);
    return look != nullptr ? look->filmstrip.frameHeight : 0;
}

void XLVLookAndFeel::drawFilmstripFrame (Graphics& g, float value, int width, int height, float opacity,
                                         bool desaturate)
{
    if (filmstrip.numFrames < 1)
        return;

    const auto lastFrame = filmstrip.numFrames - 1;
    // Truncates: with 100 frames, 0.5 gives 49. A value outside 0 to 1 can give an index that has
    // no frame, and then nothing is drawn.
    auto index = (int) ((float) lastFrame * value);

    if (frameOffset > 0)
        index = jmin (index + frameOffset, lastFrame);

    if (opacity != 1.0f)
        g.setOpacity (opacity);

    drawFrame (g, filmstrip.getFrame (index, false), { width, height }, RectanglePlacement::stretchToFit, desaturate);
}

void XLVLookAndFeel::drawRotarySlider (Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                                       float rotaryStartAngle, float rotaryEndAngle, Slider& slider)
{
    if (filmstrip.numFrames < 1)
    {
        LookAndFeel_V2::drawRotarySlider (g, x, y, width, height, sliderPosProportional, rotaryStartAngle,
                                          rotaryEndAngle, slider);
        return;
    }

    const auto* frameworkSlider = asFrameworkSlider (slider);
    const auto desaturate = frameworkSlider != nullptr && frameworkSlider->drawDesaturated;
    const auto frame = filmstrip.getFrame (getRotaryFrameIndex (sliderPosProportional), slider.isMouseOverOrDragging());
    drawFrame (g, frame, { x, y, width, height }, framePlacement, desaturate);
}

// With 101 frames and no offset, 0.756 is position 75.6, which gives frame 76 when rounding is on
// and 75 when it is off. In the lower half the position is truncated either way, so 0.254 gives
// 25.
int XLVLookAndFeel::getRotaryFrameIndex (float proportion) const
{
    // Mirrored before the rounding, so the choice between up and down follows the strip's
    // direction and not the knob's.
    if (invertFrames)
        proportion = 1.0f - proportion;

    const auto lastFrame = filmstrip.numFrames - 1;
    const auto position = (float) lastFrame * proportion;
    const auto index = (int) (roundFrameIndex && proportion > 0.5f ? std::ceil (position) : position);
    // The offset is added before the clamp, so a large one of either sign stops at an end of the
    // strip.
    return jlimit (0, lastFrame, index + frameOffset);
}

void XLVLookAndFeel::drawLinearSliderBackground (Graphics& g, int x, int, int width, int height, float sliderPos, float,
                                                 float, Slider::SliderStyle, Slider& slider)
{
    if (trackImage.isNull() || width <= 0 || height <= 0)
        return;

    const auto filledWidth =
        (int) toInsetTrack (sliderPos, x, width, getThumbSize (slider).getWidth() / 2 + trackMargin);
    // The picture is scaled to the whole track and then cut at the fill. Scaling it to
    // `filledWidth` instead would squeeze it as the value falls.
    const auto track = trackImage.rescaled (width, height, Graphics::mediumResamplingQuality);

    if (filledWidth > 0)
        g.drawImage (track, 0, 0, filledWidth, height, 0, 0, filledWidth, height);
}

void XLVLookAndFeel::drawLinearSliderThumb (Graphics& g, int x, int y, int width, int height, float sliderPos, float,
                                            float, Slider::SliderStyle style, Slider& slider)
{
    if (thumbImage.isValid())
        g.drawImage (thumbImage, getThumbBounds ({ x, y, width, height }, sliderPos, style, slider).toFloat());
}

// The slider may replace width and height independently; `sizeOfThumbImage` keeps the image's own.
// Callers use the size and set the position themselves.
Rectangle<int> XLVLookAndFeel::getThumbSize (const Slider& slider) const
{
    auto size = thumbImage.getBounds();

    if (const auto* frameworkSlider = asFrameworkSlider (slider))
    {
        if (frameworkSlider->thumbWidth != XLVSlider::sizeOfThumbImage)
            size.setWidth (frameworkSlider->thumbWidth);

        if (frameworkSlider->thumbHeight != XLVSlider::sizeOfThumbImage)
            size.setHeight (frameworkSlider->thumbHeight);
    }

    return size;
}

Rectangle<int> XLVLookAndFeel::getThumbBounds (Rectangle<int> track, float sliderPos, Slider::SliderStyle style,
                                               const Slider& slider) const
{
    if (style == Slider::LinearHorizontal)
    {
        const auto size = getThumbSize (slider);
        const auto left = getThumbEdge (sliderPos, track.getX(), track.getWidth(), size.getWidth(), trackMargin);
        return size.withPosition (left, track.getY() + thumbOffset);
    }

    // Styles other than the two plain linear ones take the image's own size and no offset,
    // whatever the slider asks for. They still run along the vertical axis.
    const auto isAdjustable = style == Slider::LinearVertical;
    const auto size = isAdjustable ? getThumbSize (slider) : thumbImage.getBounds();
    const auto offset = isAdjustable ? thumbOffset : 0;
    const auto top = getThumbEdge (sliderPos, track.getY(), track.getHeight(), size.getHeight(), offset);
    return size.withPosition (track.getX() + offset, top);
}

// JUCE shortens the slider's track by this radius at both ends. It is 0 because the thumb and
// track code here applies its own inset.
int XLVLookAndFeel::getSliderThumbRadius (Slider&)
{
    return 0;
}

Font XLVLookAndFeel::getSliderPopupFont (Slider&)
{
    return Font (popupFontHeight);
}

int XLVLookAndFeel::getSliderPopupPlacement (Slider& slider)
{
    const auto* frameworkSlider = asFrameworkSlider (slider);
    return frameworkSlider != nullptr ? frameworkSlider->popupPlacement : (int) BubbleComponent::above;
}

void XLVLookAndFeel::drawBubble (Graphics& g, BubbleComponent&, const Point<float>&, const Rectangle<float>& body)
{
    const auto isRounded = cornerSize >= 1;

    // `setColour` replaces the opacity as well, so `setOpacity` has to follow it. The second
    // `setColour` below likewise frees the outline from the fill's opacity.
    g.setColour (bubbleColour);
    g.setOpacity (bubbleOpacity);

    if (isRounded)
        g.fillRoundedRectangle (body.reduced (bubbleFillInset), (float) cornerSize);
    else
        g.fillRect (body.reduced (bubbleFillInset));

    g.setColour (outlineColour);

    if (isRounded)
        g.drawRoundedRectangle (body, (float) cornerSize, outlineThickness);
    else
        g.drawRect (body, outlineThickness);
}
} // namespace juce

/*
 * Draws a linear slider in three layers: a blur, the line from its origin to the value, and a
 * thumb picture. One stroked outline serves both the blur and the fill. The blurs are kept for
 * each slider and last until the colours change.
 */
#include "gui/product/looks/DrovanelLookAndFeel.h"

namespace
{
constexpr float lineMargin = 12.0f;
constexpr float lineThickness = 3.0f;
constexpr float thumbShareAboveLine = 0.2f;
constexpr int glowRadius = 24;
} // namespace

DrovanelLookAndFeel::DrovanelLookAndFeel (const juce::String& filmstripName, int numFrames)
    : XLVLookAndFeel (filmstripName, numFrames)
{
}

void DrovanelLookAndFeel::setGlowColours (const velmoris::palette::Light& newLight)
{
    if (newLight == light)
        return;

    light = newLight;
    // The kept blurs have the old colours. Each slider gets a new one when it is next drawn
    // undimmed.
    glows.clear();
}

void DrovanelLookAndFeel::setThumbImages (juce::Image normalThumb, juce::Image thumbWhileDimmed)
{
    thumb = std::move (normalThumb);
    dimmedThumb = std::move (thumbWhileDimmed);
}

void DrovanelLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                            float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    // The width is a divisor below, so an empty area must not get that far.
    if ((linearStyle != fromLeft && linearStyle != fromCentre) || width <= 0)
        return;

    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    const auto left = area.getX() + lineMargin;
    const auto lineY = area.getCentreY();
    // Maps the position from the full width to the shorter line. In an area from 0 to 224,
    // position 56 is a quarter of the way, so the thumb's centre is at 12 + 200 * 56 / 224 = 62.
    const auto thumbX = left + (area.getWidth() - 2.0f * lineMargin) * (sliderPos - area.getX()) / area.getWidth();
    const auto originX = linearStyle == fromLeft ? left : area.getCentreX();

    juce::Path line;
    // From the centre the value can lie on either side, so the ends are put in order.
    line.startNewSubPath (std::min (originX, thumbX), lineY);
    line.lineTo (std::max (originX, thumbX), lineY);

    juce::Path outline;
    juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, line);

    if (! dimmed)
        getGlow (slider).render (g, outline);

    g.setColour (light.shape);
    g.fillPath (outline);

    // Images take the opacity of the current colour, which may be translucent.
    g.setOpacity (1.0f);
    // Both pictures are placed by the normal thumb's size, so the dimmed one must have the same
    // size to stay in line.
    g.drawImageAt (dimmed ? dimmedThumb : thumb, (int) (thumbX - (float) thumb.getWidth() * 0.5f),
                   (int) (lineY - (float) thumb.getHeight() * thumbShareAboveLine));
}

juce::Font DrovanelLookAndFeel::getSliderPopupFont (juce::Slider&)
{
    return font.withHeight (popupFontHeight);
}

XLV::ShadowCache& DrovanelLookAndFeel::getGlow (juce::Slider& slider)
{
    // The pointer turns null when its slider is deleted, so a new slider at the same address does
    // not inherit the entry.
    for (auto& entry : glows)
        if (entry.slider == &slider)
            return entry.glow;

    // The returned reference holds only until the list grows again, so it must be used at once and
    // not kept.
    glows.push_back ({ &slider, velmoris::makeGlow (light, glowRadius) });
    return glows.back().glow;
}

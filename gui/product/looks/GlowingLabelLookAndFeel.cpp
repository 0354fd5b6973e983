/*
 * Turns a label's text into a single path, which is both blurred for the glow and filled as the
 * text. With the glow off the same path is filled in grey, so the text does not shift.
 */
#include "gui/product/looks/GlowingLabelLookAndFeel.h"

namespace
{
constexpr int glowRadius = 48;
constexpr int maxLines = 2;
} // namespace

GlowingLabelLookAndFeel::GlowingLabelLookAndFeel() : XLVLookAndFeel ({}, 0) {}

void GlowingLabelLookAndFeel::setGlowColours (const velmoris::palette::Light& newLight)
{
    if (newLight == light)
        return;

    light = newLight;
    glow = velmoris::makeGlow (light, glowRadius);
}

void GlowingLabelLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();

    juce::GlyphArrangement glyphs;
    // Text too long for the area is squeezed or broken into two lines; the final zero stands for
    // JUCE's default limit on squeezing.
    glyphs.addFittedText (getLabelFont (label), label.getText(), area.getX(), area.getY(), area.getWidth(),
                          area.getHeight(), juce::Justification::centred, maxLines, 0.0f);

    juce::Path outline;
    glyphs.createPath (outline);

    if (glowOn)
        glow.render (g, outline);

    g.setColour (glowOn ? light.shape : velmoris::palette::grey);
    g.fillPath (outline);
}

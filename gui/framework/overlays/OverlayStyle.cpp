/*
 * Holds the drawing and placing steps that the overlays share. A paint method calls
 * `paintBackdrop` first, because `drawLine` uses whatever colour and font are set.
 */
#include "gui/framework/overlays/OverlayStyle.h"

namespace XLV::OverlayStyle
{
void paintBackdrop (juce::Graphics& g, float height)
{
    constexpr float opacity = 0.8f;
    constexpr float fontHeight = 0.05f;

    g.fillAll (juce::Colours::black.withAlpha (opacity));
    g.setColour (juce::Colours::white);
    g.setFont (height * fontHeight);
}

void drawLine (juce::Graphics& g, const juce::String& text, float top, int width, float height)
{
    // At height 500 the text box is 50 high and the pitch 65, so neighbouring lines do not
    // overlap.
    constexpr float lineHeight = 0.1f;
    g.drawText (text, 0, (int) top, width, (int) (height * lineHeight), juce::Justification::centred);
}

void styleButton (juce::TextButton& button)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    button.setColour (juce::TextButton::buttonOnColourId, silver);
}

void placeButton (juce::Button& button, juce::Point<float> size, float height)
{
    // Counted in line pitches: at height 500 the row starts at 364.
    constexpr float line = 5.6f;
    button.setBounds (button.getX(), (int) (height * linePitch * line), (int) size.x, (int) size.y);
}
} // namespace XLV::OverlayStyle

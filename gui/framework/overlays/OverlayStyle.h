#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look that all overlays share. Every size is a fraction of the overlay's height. */
namespace XLV::OverlayStyle
{
/** The distance from one line of text to the next. */
constexpr float linePitch = 0.13f;

constexpr float buttonWidth = 0.1f; ///< This one is a fraction of the width.
constexpr float buttonHeight = 0.07f;

inline const juce::Colour silver { 0xffc0c0c0 };

/** Darkens what lies underneath, and leaves the colour and font set for the overlay's texts. */
void paintBackdrop (juce::Graphics& g, float height);

void drawLine (juce::Graphics& g, const juce::String& text, float top, int width, float height);

void styleButton (juce::TextButton& button);

/** Sizes a button and moves it down to the buttons' row; its horizontal position stays. */
void placeButton (juce::Button& button, juce::Point<float> size, float height);
} // namespace XLV::OverlayStyle

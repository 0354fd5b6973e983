#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the product's face. */
namespace velmoris::palette
{
/** Lines and handles. */
inline const juce::Colour lightPurple { 0xffaa99ff };

/** Whatever is bypassed or switched off. It never glows. */
inline const juce::Colour grey { 0xff41424c };

/** The layers of a purple glow, which grow paler towards the lit shape. */
inline const juce::Colour purpleGlowFar { 0xff401aff };
inline const juce::Colour purpleGlowMiddle { 0xff5533ff };
inline const juce::Colour purpleGlowNear { 0xff6a4cff };
inline const juce::Colour purpleGlowCore { 0xff8067ff };

/** The saturated rim of a level meter's bar. */
inline const juce::Colour meterRim { 0xff2a00ff };
} // namespace velmoris::palette

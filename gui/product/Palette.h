#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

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

inline const juce::Colour filterSelection { 0xff765bff };
inline const juce::Colour caption { 0xff9597a6 };
inline const juce::Colour hintText { 0xff2b2d34 };
inline const juce::Colour presetName { 0xffa09ea6 };
inline const juce::Colour presetNameBypassed { 0xff2b2c34 };
inline const juce::Colour pitch1ValueText { 0xffbfd4fe };
inline const juce::Colour pitch2ValueText { 0xffbffff3 };

/** The step lengths in the sequencer view. */
inline const juce::Colour baseSegmentText { 0xff4a36b2 };
inline const juce::Colour step1SegmentText { 0xff365bb2 };
inline const juce::Colour step2SegmentText { 0xff2a8c79 };

/** A lit shape's colour, and those of its glow from the tightest layer to the widest. */
struct Light
{
    bool operator== (const Light&) const = default;

    juce::Colour shape, core, inner, middle, outer;
};

/** Purple is the delay's, blue the first pitch's and teal the second's. */
inline const Light purpleLight { lightPurple, purpleGlowCore, purpleGlowNear, purpleGlowMiddle, purpleGlowFar };
inline const Light blueLight { juce::Colour (0xffbfd4ff), juce::Colour (0xff6696ff), juce::Colour (0xff4c82ff),
                               juce::Colour (0xff336dff), juce::Colour (0xff1a53ff) };
inline const Light softBlueLight { blueLight.shape, blueLight.core, blueLight.inner, juce::Colour (0xbf336dff),
                                   juce::Colour (0x7f1a53ff) };
inline const Light tealLight { juce::Colour (0xffbffff4), juce::Colour (0xff66ffe3), juce::Colour (0x7f4cffdb),
                               juce::Colour (0x3f33ffcf), juce::Colour (0x7f1affc6) };
inline const Light unlit { grey, grey, grey, grey, grey.withAlpha (0.0f) };
} // namespace velmoris::palette

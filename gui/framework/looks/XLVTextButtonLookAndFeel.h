#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** Lifts the limit that JUCE puts on the height of a text button's font. */
class XLVTextButtonLookAndFeel : public LookAndFeel_V4
{
public:
    Font getTextButtonFont (TextButton&, int) override { return Font (fontHeight); }

    float fontHeight = 32.0f;
};
} // namespace juce

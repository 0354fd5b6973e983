#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Gives pop-up menus a font whose height the owner keeps in step with its own size. */
class PopupMenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getPopupMenuFont() override { return juce::Font (popupMenuFontHeight); }

    float popupMenuFontHeight = 32.0f;
};
} // namespace XLV

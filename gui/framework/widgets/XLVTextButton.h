#pragma once

#include "gui/framework/looks/XLVTextButtonLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** A text button whose font grows with it. */
class XLVTextButton : public TextButton
{
public:
    static constexpr float halfOfButtonHeight = -1.0f;

    explicit XLVTextButton (const String& buttonText) : TextButton (buttonText)
    {
        setLookAndFeel (&textButtonLookAndFeel);
    }

    ~XLVTextButton() override { setLookAndFeel (nullptr); }

    void resized() override
    {
        textButtonLookAndFeel.fontHeight = fontHeight == halfOfButtonHeight ? (float) getHeight() * 0.5f : fontHeight;
    }

    /** Takes effect at the next resize. */
    float fontHeight = halfOfButtonHeight;

private:
    XLVTextButtonLookAndFeel textButtonLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVTextButton)
};
} // namespace juce

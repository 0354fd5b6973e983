#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dark colours of dialogs, menus and whatever else has no look-and-feel of its own. */
class DefaultLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DefaultLookAndFeel();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};

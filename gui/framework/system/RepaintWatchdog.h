#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Keeps an editor, its menus and its dialogs painting on a Windows display that reports no vertical blanks, as
    under Wine: JUCE holds every repaint back until the next one. Idle while they do arrive. Message thread only.
*/
class RepaintWatchdog : private juce::Timer
{
public:
    explicit RepaintWatchdog (juce::Component& editor);
    ~RepaintWatchdog() override;

private:
    void timerCallback() override;

    int ticksSinceVBlank = 0;
    juce::VBlankAttachment vBlankAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RepaintWatchdog)
};
} // namespace XLV

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Holds the filter display and keeps it current: one timer has the owner refresh the bands, the other repaints.
    The owner adds the display, lays it out and starts both timers. Message thread only.
*/
class EQContainer : public juce::Component, public juce::MultiTimer
{
public:
    enum TimerId
    {
        repaintTimer,
        refreshTimer
    };

    static constexpr int repaintPeriodMs = 33;
    static constexpr int refreshPeriodMs = 25;

    EQContainer() = default;
    ~EQContainer() override;

    void timerCallback (int timerId) override;

    std::function<void()> onRefresh;

private:
    bool needsRepaint();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQContainer)
};

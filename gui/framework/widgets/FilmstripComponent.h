#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Shows the frame of its look-and-feel's filmstrip for a value from 0 to 1. A new value is repainted by the timer,
    which the owner starts, so that a flood of values costs one repaint a period. Message thread only.
*/
class FilmstripComponent : public juce::Component, private juce::Timer
{
public:
    FilmstripComponent();

    /** With `smoothingEnabled`, each call takes one step towards the value. */
    void setValue (float newValue);
    float getValue() const noexcept { return value; }

    using Timer::startTimer;
    using Timer::startTimerHz;
    using Timer::stopTimer;

    void paint (juce::Graphics&) override;

    /** See `XLV::stepTowards`. */
    bool smoothingEnabled = false;
    float attack = 0.0f;
    float release = 0.0f;

    /** False draws the frame grey. */
    bool active = true;

private:
    void timerCallback() override;

    float value = 0.0f;
    bool dirty = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmstripComponent)
};
} // namespace XLV

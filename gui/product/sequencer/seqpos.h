#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

/** The sequencer's playhead: a marker that crosses the component once a loop. Message thread only. */
class seqpos : public juce::Component
{
public:
    seqpos();

    /** Moves the marker to a phase, of which 2^32 is one loop. Nothing is drawn before the first call. */
    void setPhase (std::uint32_t newPhase);

    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<int> getMarkerArea() const;

    std::uint32_t phase = 0;
    bool hasPosition = false;
    const juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (seqpos)
};

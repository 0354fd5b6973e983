#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

/** Counts a component's requests to be repainted, which JUCE passes to the component's cached image. */
class RepaintCounter : public juce::CachedComponentImage
{
public:
    /** The component owns the counter. */
    static RepaintCounter& attachTo (juce::Component& component)
    {
        auto* counter = new RepaintCounter();
        component.setVisible (true);
        component.setCachedComponentImage (counter);
        counter->take();
        return *counter;
    }

    /** The count since the last call. */
    int take() { return std::exchange (count, 0); }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
    void releaseResources() override {}

private:
    int count = 0;
};

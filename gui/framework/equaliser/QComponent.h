#pragma once

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/InvisibleSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace XLV
{
/** A thin horizontal control for a band's Q: a dot on a line that shortens as the value grows. Message thread only. */
class QComponent : public juce::Component
{
public:
    /** Takes the range's ends and interval, but not its skew. */
    explicit QComponent (juce::NormalisableRange<float> qRange);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::NormalisableRange<float> range;
    juce::XLVLookAndFeel lookAndFeel { "", 0 };
    bool hovered = false;

public:
    std::function<void()> onChange;
    juce::InvisibleSlider slider;
    juce::Colour colour { 0xff328cb4 };

    /** The dot travels from right to left. */
    bool mirrored = false;

    /** An inactive control is grey. */
    bool active = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QComponent)
};
} // namespace XLV

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace XLV
{
/** One line of text beside a widget, in the widget's look-and-feel and tooltip text colour. Message thread only. */
class ValueBubble : public juce::BubbleComponent, public juce::Timer
{
public:
    /** Adds itself, hidden, to the parent, or to the desktop when that is null. */
    ValueBubble (juce::Component& widget, juce::Component* parent, const juce::Font&);

    /** Converts an area of the widget into the coordinates that `update` takes. */
    juce::Rectangle<int> toTargetArea (juce::Rectangle<int> areaInWidget) const;

    void update (const juce::String& newText, juce::Rectangle<int> target);

    const juce::String& getText() const noexcept { return text; }
    float getContentHeight() const noexcept;

    /** Called once, when the timer runs out. It may delete the bubble. */
    std::function<void()> onTimeout;

private:
    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;
    void timerCallback() override;

    juce::Component& owner;
    juce::Font font;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueBubble)
};
} // namespace XLV

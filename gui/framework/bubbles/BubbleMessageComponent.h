#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** A help text that stays up for as long as it keeps being shown, then fades out; clicks do not dismiss it.
    Message thread only.
*/
class BubbleMessageComponent : public juce::BubbleComponent, private juce::Timer
{
public:
    BubbleMessageComponent() = default;

    /** Shows the text beside the target, which is in the coordinates of the bubble's parent. */
    void showAt (juce::Rectangle<int> target, const juce::AttributedString& text);

    /** Shows the last text again where it was, restarts its life and clears `deleteAfterUse`. */
    void show();

    void hide (bool fadeOut);

    /** In milliseconds. */
    int fadeOutLength = 150;

    /** Makes `hide` delete the bubble. */
    bool deleteAfterUse = false;

private:
    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;
    void timerCallback() override;

    juce::TextLayout textLayout;
    juce::uint32 shownAtMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BubbleMessageComponent)
};
} // namespace XLV

/*
 * Shows a laid-out text in a bubble and takes it away by a timer. showAt() stores the layout and
 * goes on to show(), which stamps the time. timerCallback() checks that stamp and calls hide(),
 * which may also end the object.
 */
#include "gui/framework/bubbles/BubbleMessageComponent.h"

namespace XLV
{
namespace
{
constexpr float maxLineWidth = 512.0f;
constexpr float paddingX = 10.0f;
constexpr float paddingY = 7.0f;
constexpr juce::uint32 lifetimeMs = 500;
constexpr int expiryCheckPeriodMs = 77;
} // namespace

void BubbleMessageComponent::showAt (juce::Rectangle<int> target, const juce::AttributedString& text)
{
    textLayout.createLayoutWithBalancedLineLengths (text, maxLineWidth);
    // Needs the layout made above, because JUCE calls getContentSize() from here to size the
    // bubble.
    setPosition (target);
    show();
}

void BubbleMessageComponent::show()
{
    // A fade that is still running would end by hiding the bubble again.
    juce::Desktop::getInstance().getAnimator().cancelAnimation (this, false);

    setAlpha (1.0f);
    setVisible (true);
    deleteAfterUse = false;
    shownAtMs = juce::Time::getMillisecondCounter();
    startTimer (expiryCheckPeriodMs);
    repaint();
}

void BubbleMessageComponent::hide (bool fadeOut)
{
    stopTimer();

    // The animator fades a snapshot, so the bubble itself may be deleted straight after.
    if (fadeOut)
        juce::Desktop::getInstance().getAnimator().fadeOut (this, fadeOutLength);
    else
        setVisible (false);

    // No member may be touched after this, by the callers either.
    if (deleteAfterUse)
        delete this;
}

void BubbleMessageComponent::getContentSize (int& width, int& height)
{
    width = (int) (textLayout.getWidth() + 2.0f * paddingX);
    height = (int) (textLayout.getHeight() + 2.0f * paddingY);
}

void BubbleMessageComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.setColour (findColour (juce::TooltipWindow::textColourId));
    textLayout.draw (g, juce::Rectangle<int> (width, height).toFloat().reduced (paddingX, paddingY));
}

void BubbleMessageComponent::timerCallback()
{
    // The unsigned subtraction stays right when the counter wraps. With a check every 77 ms, the
    // fade starts after about 539 ms.
    if (juce::Time::getMillisecondCounter() - shownAtMs > lifetimeMs)
        hide (true);
}
} // namespace XLV

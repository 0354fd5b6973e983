/*
 * Puts a line of text beside a widget, in a bubble that is either a child of a given parent or a
 * desktop window of its own. The constructor settles which, and toTargetArea() converts to match.
 * The timer is started from outside, and its first tick hands control to onTimeout.
 */
#include "gui/framework/bubbles/ValueBubble.h"

#include <utility>

namespace XLV
{
namespace
{
constexpr int horizontalPadding = 18;
constexpr float heightPerFontHeight = 1.6f;
} // namespace

// The widget is held by reference, so it must outlive the bubble.
ValueBubble::ValueBubble (juce::Component& widget, juce::Component* parent, const juce::Font& textFont)
    : owner (widget), font (textFont)
{
    setAlwaysOnTop (true);
    setLookAndFeel (&owner.getLookAndFeel());

    if (parent != nullptr)
    {
        parent->addChildComponent (this);
        return;
    }

    // A desktop window does not inherit the scale of the widget's parents, so it is taken over
    // here, once.
    setTransform (juce::AffineTransform::scale (getApproximateScaleFactorForComponent (&owner)));
    addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses
                  | juce::ComponentPeer::windowIgnoresMouseClicks);
}

juce::Rectangle<int> ValueBubble::toTargetArea (juce::Rectangle<int> areaInWidget) const
{
    if (auto* parent = getParentComponent())
        return parent->getLocalArea (&owner, areaInWidget);

    // Screen coordinates are divided by the bubble's own scale: at 2, a position of 300 becomes
    // 150.
    return owner.localAreaToGlobal (areaInWidget).transformedBy (getTransform().inverted());
}

void ValueBubble::update (const juce::String& newText, juce::Rectangle<int> target)
{
    text = newText;
    // The text must be set first, since this asks getContentSize() for the width.
    setPosition (target);
    repaint();
}

float ValueBubble::getContentHeight() const noexcept
{
    return font.getHeight() * heightPerFontHeight;
}

void ValueBubble::getContentSize (int& width, int& height)
{
    width = font.getStringWidth (text) + horizontalPadding;
    height = (int) getContentHeight();
}

void ValueBubble::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (font);
    g.setColour (owner.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, { width, height }, juce::Justification::centred, 1);
}

void ValueBubble::timerCallback()
{
    // A JUCE timer repeats until it is stopped, and after the callback the bubble may be gone.
    stopTimer();

    // Moved out first, so that it outlives the bubble it deletes.
    if (const auto callback = std::exchange (onTimeout, nullptr))
        callback();
}
} // namespace XLV

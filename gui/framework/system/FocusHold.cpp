#include "gui/framework/system/FocusHold.h"

namespace XLV
{
FocusHold::FocusHold (juce::Component& owner)
{
    setWantsKeyboardFocus (true);
    setAccessible (false);
    owner.addChildComponent (this, 0);
}

FocusHold::~FocusHold()
{
    if (auto* owner = getParentComponent())
        owner->removeChildComponent (this);
}

void FocusHold::take()
{
    if (! holding)
        focusedBefore = getCurrentlyFocusedComponent();

    holding = true;
    takenAtMs = juce::Time::getMillisecondCounter();
    setVisible (true);
    startTimer (lookMs);

    if (isShowing())
        grabKeyboardFocus();
}

void FocusHold::release()
{
    if (! std::exchange (holding, false))
        return;

    stopTimer();

    // Only when the window still has the focus: otherwise handing it back would take it from another application.
    if (hasKeyboardFocus (false))
    {
        if (focusedBefore != nullptr && focusedBefore->isShowing())
            focusedBefore->grabKeyboardFocus();
        else
            giveAwayKeyboardFocus();
    }

    setVisible (false);
    focusedBefore = nullptr;
}

void FocusHold::ownerFocusChanged()
{
    // A focus that only moved to another of the plug-in's components stays where it went.
    if (isHolding() && ! getParentComponent()->hasKeyboardFocus (true))
        takeBackIntoTheWindow();
}

bool FocusHold::isHolding() const
{
    return holding && juce::Time::getMillisecondCounter() - takenAtMs <= holdMs;
}

void FocusHold::takeBackIntoTheWindow()
{
    // Asks the server, not what JUCE last heard from it.
    if (auto* peer = getPeer(); peer != nullptr && ! peer->isFocused())
        peer->grabFocus();
}

void FocusHold::timerCallback()
{
    if (isHolding())
        takeBackIntoTheWindow();
    else
        stopTimer();
}
} // namespace XLV

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Keeps the keyboard focus in a component's window for a moment after a popup menu opens there. Message thread only.

    JUCE closes a popup menu within a few milliseconds of the focus leaving every window of the plug-in. A host or a
    window manager may answer the click that opened the menu by moving the focus to a window of its own, and that
    answer can arrive after the menu is up, so that the menu vanishes at once. For `holdMs` after `take`, a focus
    that leaves the window is taken straight back; after that, a focus that leaves ends the menu as usual, so going
    to another application still closes it.

    The hold learns of a focus that leaves through its owner, which must call `ownerFocusChanged` from its
    `focusOfChildComponentChanged`. The hold's own focus is no sign: when a window manager has moved the focus away
    at the press and the plug-in's window takes it back, JUCE hands it, as it arrives, to the component that had it
    before, and tells the hold nothing.

    Nor does the owner hear of every move. JUCE asks the server where the focus is only once it reads the event of a
    move, and drops the event if the focus has gone on by then: when the host answers again just as the window took
    the focus back, the window is never told that it had the focus or lost it. So while the hold lasts it also asks
    the server itself, `lookMs` apart.
*/
class FocusHold : private juce::Component, private juce::Timer
{
public:
    /** Well beyond the time a host takes to answer a click, and short of a hand's move to another window. */
    static constexpr juce::uint32 holdMs = 500;

    /** Well inside the twentieth of a second at which an open menu looks whether the focus is still in its window. */
    static constexpr int lookMs = 5;

    /** Lives in `owner` as a hidden child, which must not be deleted before it. */
    explicit FocusHold (juce::Component& owner);
    ~FocusHold() override;

    /** Takes the keyboard focus into the owner's window, from wherever it is, and starts holding it. */
    void take();

    /** Stops holding, and hands the focus back to what had it before `take`, if the hold still has it. */
    void release();

    /** Takes the focus back into the window, while the hold lasts, if it has left every component of the owner. */
    void ownerFocusChanged();

private:
    bool isHolding() const;
    void takeBackIntoTheWindow();
    void timerCallback() override;

    juce::Component::SafePointer<juce::Component> focusedBefore;
    juce::uint32 takenAtMs = 0;
    bool holding = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FocusHold)
};
} // namespace XLV

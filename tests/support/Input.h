#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A user's hands. The events are made by the X server, so they take the same road as real ones: hit tests, modal
// blocking, focus and the true pointer position all apply. Each call returns once its events have been handled;
// one that opens a menu or dialog returns when a `DialogScript` has answered it.
namespace test
{
/** A focused window around a component, whose size it follows. It starts with the pointer outside it. */
class Window : public juce::Component
{
public:
    explicit Window (juce::Component& content);
    ~Window() override;

    void childBoundsChanged (juce::Component* content) override;
};

enum class MouseButton
{
    left = 1,
    middle,
    right
};

void moveTo (const juce::Component& target, juce::Point<int> localPosition);
void moveTo (const juce::Component& target);
void moveAway();

/** Moves by a distance in screen pixels: a drag while a button is down. */
void moveBy (juce::Point<int> distance);

/** Never counts as the second half of a double click. */
void press (MouseButton = MouseButton::left);
void release (MouseButton = MouseButton::left);

void click (const juce::Component& target, MouseButton = MouseButton::left);
void click (const juce::Component& target, juce::Point<int> localPosition, MouseButton = MouseButton::left);

/** Sends the press and its release together, as a touchpad's tap or a host that forwards clicks gives them. */
void tap (const juce::Component& target, juce::Point<int> localPosition);

void doubleClick (const juce::Component& target);
void doubleClick (const juce::Component& target, juce::Point<int> localPosition);

/** Presses, moves by a distance in screen pixels, and releases. */
void drag (const juce::Component& target, juce::Point<int> distance);
void drag (const juce::Component& target, juce::Point<int> localStart, juce::Point<int> distance);

/** Turns the wheel, upwards for a positive count. JUCE reports a notch as a delta of 50 / 256. */
void turnWheel (int notches);

/** Holds shift, ctrl or alt (`juce::ModifierKeys` flags) while it lives. */
class HeldKeys
{
public:
    explicit HeldKeys (int modifierFlags);
    ~HeldKeys();

private:
    const int flags;

    JUCE_DECLARE_NON_COPYABLE (HeldKeys)
};

/** While it lives, each call leaves its events waiting in Xlib's queue and returns at once: one of JUCE's own round
    trips has read them in, so its connection stays quiet. So they wait in a host whose run loop looks at that
    connection only when it turns readable, and only something that hands them to JUCE gets them handled.
*/
class HeldBackEvents
{
public:
    HeldBackEvents();
    ~HeldBackEvents();

    JUCE_DECLARE_NON_COPYABLE (HeldBackEvents)
};

/** Asks the window manager to raise a window above all others, as a click on its title bar does. */
void raiseByWindowManager (const juce::Component& window);

/** Whether the window manager stacks one desktop window above another. */
bool isStackedAbove (const juce::Component& upper, const juce::Component& lower);

/** Types ASCII text into whatever has the keyboard focus. */
void type (const juce::String& text);
void pressReturn();
void pressEscape();
} // namespace test

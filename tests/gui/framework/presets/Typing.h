#pragma once

#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

// Typing into a preset browser the way a user does, with the mouse and the keyboard.
namespace test
{
/** X events that arrived with the press that opened a menu wait until another comes. A real hand sees to that. */
struct Tremor : private juce::Timer
{
    Tremor() { startTimer (20); }

    void timerCallback() override
    {
        if (juce::Component::getCurrentlyModalComponent() != nullptr)
        {
            stopTimer();
            moveBy ({ 1, 0 });
        }
    }
};

/** Double-clicks a name field, past the menu that the first press opens, and types into its editor. */
inline void typeName (juce::Label& name, const juce::String& text)
{
    Tremor tremor;
    doubleClick (name);
    ASSERT_TRUE (waitUntil ([&] { return name.isBeingEdited(); }));
    type (text);
}

/** For a `DialogScript`: types into a dialog as soon as it has the keyboard, and clicks one of its buttons. */
inline std::function<void (juce::Component&)> typeAtOnce (const juce::String& text, const juce::String& button)
{
    return [=] (juce::Component& dialog)
    {
        if (waitUntil ([&] { return dialog.getPeer() != nullptr && dialog.getPeer()->isFocused(); }))
        {
            type (text);

            for (auto* child : dialog.getChildren())
                if (auto* match = dynamic_cast<juce::TextButton*> (child); match && match->getButtonText() == button)
                    return click (*match);
        }

        ADD_FAILURE() << "The dialog never took the keyboard, or has no button " << button;
        dialog.exitModalState (0);
    };
}
} // namespace test

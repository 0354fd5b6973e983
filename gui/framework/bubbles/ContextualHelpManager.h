#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** Shows the hint of the widget under the mouse. Called on the message thread, at every move of the mouse. */
class ContextualHelpManager
{
public:
    virtual ~ContextualHelpManager() = default;

    virtual void showHelp (Component* widget, String text) = 0;
};
} // namespace juce

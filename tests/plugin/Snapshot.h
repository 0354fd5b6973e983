#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** What the screen shows of a window, with the parts that a module's own copy of JUCE has painted. */
juce::Image takeSnapshot (juce::Component& window);
} // namespace test

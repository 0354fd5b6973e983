#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** The framework's label. */
class XLVLabel : public Label
{
public:
    XLVLabel() = default;
};
} // namespace juce

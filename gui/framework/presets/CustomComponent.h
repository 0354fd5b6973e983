#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** A menu item of JUCE's default size that draws nothing. Message thread only. */
class CustomComponent final : public PopupMenu::CustomComponent
{
public:
    void paint (Graphics&) override {}
    void getIdealSize (int&, int&) override {}
};
} // namespace juce

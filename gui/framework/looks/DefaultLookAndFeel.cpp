/*
 * Gives JUCE's V4 look a fixed palette from one constant table. The constructor walks the table
 * once and registers the colours under their JUCE ids, so a component that uses this look and sets
 * no such colour itself picks them up. Ids that are absent from the table keep what the V4 base
 * class gave them.
 */
#include "gui/framework/looks/DefaultLookAndFeel.h"

#include "gui/framework/looks/MenuColours.h"

namespace
{
constexpr juce::uint32 ground = 0xff17191a;
constexpr juce::uint32 text = 0xffaaaaaa;
constexpr juce::uint32 editorAccent = 0xff969696;
// The alpha byte is 0, so a tooltip's background and outline vanish and its text stands alone.
constexpr juce::uint32 transparent = 0x00ffffff;

struct ColourSetting
{
    int id;
    juce::uint32 argb;
};

constexpr ColourSetting colourSettings[] {
    { juce::AlertWindow::backgroundColourId, ground },
    { juce::AlertWindow::outlineColourId, 0xffdbdbdb },
    { juce::AlertWindow::textColourId, text },
    { juce::TextEditor::backgroundColourId, ground },
    { juce::TextEditor::outlineColourId, editorAccent },
    { juce::TextEditor::highlightColourId, editorAccent },
    { juce::TextButton::buttonColourId, ground },
    { juce::TextButton::buttonOnColourId, 0xff595a5b },
    { juce::TextButton::textColourOffId, text },
    { juce::TextButton::textColourOnId, text },
    { juce::ComboBox::backgroundColourId, ground },
    { juce::Label::textColourId, 0xff747d81 },
    { juce::PopupMenu::backgroundColourId, XLV::MenuColours::translucentBackground },
    { juce::PopupMenu::highlightedBackgroundColourId, XLV::MenuColours::highlight },
    { juce::TooltipWindow::backgroundColourId, transparent },
    { juce::TooltipWindow::textColourId, 0xff2b2d34 },
    { juce::TooltipWindow::outlineColourId, transparent },
};
} // namespace

DefaultLookAndFeel::DefaultLookAndFeel()
{
    for (const auto& setting : colourSettings)
        setColour (setting.id, juce::Colour (setting.argb));
}

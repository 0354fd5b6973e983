/*
 * Lays its rows out in a column, or paints a notice while there are none.
 */
#include "gui/framework/overlays/XLVMidiMappingGrid.h"

namespace juce
{
void XLVMidiMappingGrid::paint (Graphics& g)
{
    if (! rows.isEmpty())
        return;

    g.setColour (Colours::white);
    g.setFont ((float) getHeight() * 0.1f);
    g.drawText ("No MIDI mappings", 0, 100, getWidth(), 50, Justification::centred);
}

void XLVMidiMappingGrid::resized()
{
    constexpr int gap = 3;
    constexpr int minimumHeight = 200;
    const auto rowHeight = (int) ((float) getWidth() * 0.02f);

    // A changed height calls `resized` again; that call computes the same size, so it ends there.
    // At width 1000 ten rows of 20 + 3 need 230.
    setSize (getWidth(), jmax (minimumHeight, (rowHeight + gap) * rows.size()));

    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, i * (rowHeight + gap), getWidth(), rowHeight);
}
} // namespace juce

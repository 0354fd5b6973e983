/*
 * Puts the mapping grid into a vertically scrolling viewport over the shared backdrop.
 */
#include "gui/framework/overlays/XLVMidiMappingsComponent.h"

#include "gui/framework/overlays/OverlayStyle.h"

namespace juce
{
void XLVMidiMappingsComponent::GridViewport::paint (Graphics& g)
{
    g.fillAll (Colours::darkgrey.withAlpha (0.2f));
}

XLVMidiMappingsComponent::XLVMidiMappingsComponent (MidiMappingModel& model) : mappingModel (model)
{
    // The grid is a member, so the viewport must not delete it; hence the false.
    viewport.setViewedComponent (&grid, false);
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (ScrollBar::thumbColourId, XLV::OverlayStyle::silver);
    addAndMakeVisible (viewport);
}

void XLVMidiMappingsComponent::paint (Graphics& g)
{
    XLV::OverlayStyle::paintBackdrop (g, (float) getHeight());
    g.drawText ("MIDI Mappings", 0, 20, getWidth(), 50, Justification::centred);
}

void XLVMidiMappingsComponent::resized()
{
    const auto area = getLocalBounds().reduced (50, 70);

    viewport.setBounds (area);
    // Height 0 forces a size change even at the same width, since a laid-out grid is at least 200
    // high. The grid's `resized` then sets the real height.
    grid.setBounds (area.withHeight (0));
}

void XLVMidiMappingsComponent::mouseDown (const MouseEvent&)
{
    setVisible (false);
}
} // namespace juce

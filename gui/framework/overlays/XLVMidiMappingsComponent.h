#pragma once

#include "gui/framework/overlays/XLVMidiMappingGrid.h"
#include "processor/framework/MidiMappingModel.h"

namespace juce
{
/** The overlay with the scrolling list of MIDI mappings. A click hides it. */
class XLVMidiMappingsComponent : public XLVComponentBase
{
public:
    struct GridViewport : Viewport
    {
        void paint (Graphics&) override;
    };

    explicit XLVMidiMappingsComponent (MidiMappingModel& model);

    void paint (Graphics&) override;
    void resized() override;
    void mouseDown (const MouseEvent&) override;

    XLVMidiMappingGrid grid;
    GridViewport viewport;
    MidiMappingModel& mappingModel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVMidiMappingsComponent)
};
} // namespace juce

#pragma once

#include "gui/framework/widgets/XLVComponentBase.h"

namespace juce
{
/** Stacks the rows of the MIDI-mappings overlay and takes its own height from them. */
class XLVMidiMappingGrid : public XLVComponentBase
{
public:
    void paint (Graphics&) override;
    void resized() override;

    /** Whoever adds a row also makes it a child of the grid. */
    OwnedArray<Component> rows;
};
} // namespace juce

#pragma once

#include "processor/framework/UserFileModel.h"
#include "processor/framework/XLVMidiMapping.h"

#include <functional>
#include <vector>

namespace juce
{
/** The MIDI mappings in the order in which they were added, and their file. Message thread. */
class MidiMappingModel : public XLV::UserFileModel
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Posted to the message thread for each mapping that is added. */
        virtual void mappingsChanged() = 0;
    };

    MidiMappingModel (const String& company, const String& product);

    File getMidiFolder() const { return getFolder(); }

    const std::vector<XLVMidiMapping>& getMappings() const noexcept { return mappings; }

    /** Appends the mapping. One that is held already moves to the end. */
    void addMapping (XLVMidiMapping);

    ValueTree toValueTree() const override;
    ValueTree toValueTreeAfterMerging (const ValueTree&) const override;

    /** Adds the tree's mappings to those held. */
    void fromValueTree (const ValueTree&) override;

    ListenerList<Listener> listeners;

    /** Unlike the listeners, this is called at once. */
    std::function<void (const XLVMidiMapping&)> onMappingAdded;

private:
    /** As `addMapping` for each in turn, in time that grows as n log n. */
    void addMappings (std::vector<XLVMidiMapping>);

    std::vector<XLVMidiMapping> mappings;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMappingModel)
};
} // namespace juce

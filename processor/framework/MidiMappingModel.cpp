#include "processor/framework/MidiMappingModel.h"

namespace juce
{
namespace
{
constexpr auto mappingsTag = "mappings";
constexpr auto typeKey = "type";
constexpr auto signalKey = "signal";
constexpr auto targetKey = "data1";
constexpr auto numberKey = "number";
constexpr auto customValueKey = "custom_value";
} // namespace

MidiMappingModel::MidiMappingModel (const String& company, const String& product)
    : UserFileModel (company, product, "MIDI", "xlvmidi")
{
}

void MidiMappingModel::addMapping (XLVMidiMapping mapping)
{
    mapping.value = XLVMidiMapping::unset;
    std::erase (mappings, mapping);
    mappings.push_back (mapping);

    if (onMappingAdded != nullptr)
        onMappingAdded (mapping);

    MessageManager::callAsync (
        [model = WeakReference<MidiMappingModel> (this)]
        {
            if (model != nullptr)
                model->listeners.call ([] (Listener& listener) { listener.mappingsChanged(); });
        });
}

ValueTree MidiMappingModel::toValueTree() const
{
    ValueTree list (mappingsTag);

    for (const auto& mapping : mappings)
    {
        const ValueTree child ("mapping", { { typeKey, mapping.type },
                                            { signalKey, mapping.signal },
                                            { targetKey, mapping.data1 },
                                            { numberKey, mapping.number },
                                            { customValueKey, mapping.customValue } });
        list.appendChild (child, nullptr);
    }

    return createRoot ("midi", list);
}

void MidiMappingModel::fromValueTree (const ValueTree& tree)
{
    const auto list = tree.getChildWithName (mappingsTag);

    for (const auto& child : list)
        addMapping ({ .type = child[typeKey],
                      .signal = child[signalKey],
                      .data1 = child[targetKey].toString(),
                      .customValue = child[customValueKey],
                      .number = child[numberKey] });
}
} // namespace juce

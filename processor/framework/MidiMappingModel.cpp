/*
 * Keeps an ordered list of MIDI mappings free of duplicates, and converts it to a value tree and
 * back. Single mappings and those read from a tree both go through `addMappings`, which appends
 * them, drops earlier duplicates and then notifies. Merging for a trial save runs the same steps
 * on a copy, so it yields the tree that loading would lead to.
 */
#include "processor/framework/MidiMappingModel.h"

#include <set>
#include <tuple>

namespace juce
{
namespace
{
constexpr auto rootTag = "midi";
constexpr auto mappingsTag = "mappings";
constexpr auto typeKey = "type";
constexpr auto signalKey = "signal";
constexpr auto targetKey = "data1";
constexpr auto numberKey = "number";
constexpr auto customValueKey = "custom_value";

// Compares all the fields that are written to the file but not `value`, so two mappings that
// differ only in `value` count as the same one.
bool isOrderedBefore (const XLVMidiMapping& a, const XLVMidiMapping& b)
{
    return std::tie (a.type, a.signal, a.number, a.customValue, a.data1)
           < std::tie (b.type, b.signal, b.number, b.customValue, b.data1);
}

/** Keeps each mapping in the last of its places alone. A sorted set, since a file may hold many thousands. */
void keepLatestOfEach (std::vector<XLVMidiMapping>& mappings)
{
    // The set holds pointers into `mappings`, so the vector must not grow or be reordered while
    // the set is being filled.
    std::set<const XLVMidiMapping*, decltype ([] (auto* a, auto* b) { return isOrderedBefore (*a, *b); })> seen;
    std::vector<bool> isLatest (mappings.size());

    // Goes backwards, so that the first of several equals to be met is the last in the list: A, B,
    // A gives false, true, true, and B, A remains. The index is tested before it is decremented,
    // which lets an unsigned one stop at 0 and copes with an empty list.
    for (auto i = mappings.size(); i-- > 0;)
        isLatest[i] = seen.insert (&mappings[i]).second;

    std::vector<XLVMidiMapping> kept;
    kept.reserve (seen.size());

    for (size_t i = 0; i < mappings.size(); ++i)
        if (isLatest[i])
            kept.push_back (std::move (mappings[i]));

    mappings = std::move (kept);
}

std::vector<XLVMidiMapping> readMappings (const ValueTree& tree)
{
    // If the tree has no such child, `list` is invalid and counts no children, so the result is
    // empty.
    const auto list = tree.getChildWithName (mappingsTag);
    std::vector<XLVMidiMapping> read;
    read.reserve (static_cast<size_t> (list.getNumChildren()));

    for (const auto& child : list)
        read.push_back ({ .type = child[typeKey],
                          .signal = child[signalKey],
                          .data1 = child[targetKey].toString(),
                          .customValue = child[customValueKey],
                          .number = child[numberKey] });

    return read;
}

ValueTree writeMappings (const std::vector<XLVMidiMapping>& mappings)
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

    return list;
}
} // namespace

MidiMappingModel::MidiMappingModel (const String& company, const String& product)
    : UserFileModel (company, product, "MIDI", "xlvmidi")
{
}

void MidiMappingModel::addMapping (XLVMidiMapping mapping)
{
    addMappings ({ std::move (mapping) });
}

void MidiMappingModel::addMappings (std::vector<XLVMidiMapping> added)
{
    for (auto& mapping : added)
        mapping.value = XLVMidiMapping::unset;

    // Copied rather than moved, since `added` is read again for the notifications below.
    mappings.insert (mappings.end(), added.begin(), added.end());
    keepLatestOfEach (mappings);

    // Runs once the list is complete, so a callback that calls `getMappings` sees the whole batch.
    for (const auto& mapping : added)
    {
        if (onMappingAdded != nullptr)
            onMappingAdded (mapping);

        // The model may be gone by the time the message is handled, hence the weak reference.
        MessageManager::callAsync (
            [model = WeakReference<MidiMappingModel> (this)]
            {
                if (model != nullptr)
                    model->listeners.call ([] (Listener& listener) { listener.mappingsChanged(); });
            });
    }
}

ValueTree MidiMappingModel::toValueTree() const
{
    return createRoot (rootTag, writeMappings (mappings));
}

ValueTree MidiMappingModel::toValueTreeAfterMerging (const ValueTree& tree) const
{
    auto merged = mappings;
    const auto read = readMappings (tree);
    merged.insert (merged.end(), read.begin(), read.end());
    keepLatestOfEach (merged);
    return createRoot (rootTag, writeMappings (merged));
}

void MidiMappingModel::fromValueTree (const ValueTree& tree)
{
    addMappings (readMappings (tree));
}
} // namespace juce

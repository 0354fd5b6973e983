/*
 * Reads, writes and repairs parameter values in a state tree, where a parameter's child is found
 * by its id. `repair` visits the processor's ranged parameters, removes surplus children and
 * writes back a value that has been parsed, limited and snapped. The changes bypass undo, as no
 * undo manager is passed.
 */
#include "processor/framework/StateTree.h"

#include "processor/framework/Identifiers.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace XLV::StateTree
{
namespace
{
// `String::getDoubleValue` reads any nonsense as a number.
std::optional<double> parseFiniteNumber (const juce::var& stored)
{
    // `std::from_chars` accepts neither leading spaces nor a plus sign, so both are taken off
    // first.
    const auto text = stored.toString().trim().trimCharactersAtStart ("+").toStdString();
    const auto* textEnd = text.data() + text.size();

    double number = 0.0;
    const auto [end, error] = std::from_chars (text.data(), textEnd, number);

    // Text such as "1.5abc" stops short of the end and is refused, as is empty text. "inf" and
    // "nan" do parse, hence the last test.
    if (error != std::errc() || end != textEnd || ! std::isfinite (number))
        return std::nullopt;

    return number;
}

float getLegalValue (const juce::RangedAudioParameter& parameter, const juce::var& stored)
{
    const auto number = parseFiniteNumber (stored);

    // `getDefaultValue` is normalised to 0 to 1, unlike the values in the tree.
    if (! number.has_value())
        return parameter.convertFrom0to1 (parameter.getDefaultValue());

    const auto& range = parameter.getNormalisableRange();
    // Limited as a double before it is narrowed, so that 1e300 becomes the end of the range
    // instead of overflowing a float.
    const auto limited = static_cast<float> (juce::jlimit<double> (range.start, range.end, *number));
    // The trip through the normalised value snaps to the parameter's steps: with a range of 0 to
    // 10 in steps of 1, 3.4 becomes 3.
    return parameter.convertFrom0to1 (parameter.convertTo0to1 (limited));
}

void repairParameter (juce::ValueTree& state, const juce::RangedAudioParameter& parameter)
{
    juce::ValueTree last;

    // Backwards, so that a removal does not shift the children still to be visited, and the first
    // match is the last child.
    for (int i = state.getNumChildren(); --i >= 0;)
    {
        const auto child = state.getChild (i);

        if (child[StateKeys::id].toString() != parameter.paramID)
            continue;

        // JUCE would read a child of another type once, but not follow its later changes.
        if (last.isValid() || ! child.hasType (StateKeys::childType))
            state.removeChild (i, nullptr);

        // Holds on to the child even if it was just removed, since its properties remain readable.
        // If the last child has the wrong type and 0.7, the earlier ones go too, and `setValue`
        // appends a proper child with 0.7.
        if (! last.isValid())
            last = child;
    }

    setValue (state, parameter.paramID, getLegalValue (parameter, last[StateKeys::value]));
}
} // namespace

juce::ValueTree getOrCreateChild (juce::ValueTree& state, const juce::String& id)
{
    auto child = state.getChildWithProperty (StateKeys::id, id);

    if (! child.isValid())
    {
        child = { StateKeys::childType, { { StateKeys::id, id } } };
        state.appendChild (child, nullptr);
    }

    return child;
}

float getValue (const juce::ValueTree& state, const juce::String& parameterId)
{
    // Without a matching child this reads an empty `var`, which converts to 0.
    return state.getChildWithProperty (StateKeys::id, parameterId)[StateKeys::value];
}

void setValue (juce::ValueTree& state, const juce::String& parameterId, float value)
{
    getOrCreateChild (state, parameterId).setProperty (StateKeys::value, value, nullptr);
}

void repair (juce::ValueTree& state, const juce::AudioProcessor& processor)
{
    for (const auto* parameter : processor.getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
            repairParameter (state, *ranged);
}
} // namespace XLV::StateTree

#include "gui/product/ParameterAccess.h"

namespace velmoris
{
float readParameter (const juce::AudioProcessorValueTreeState& state, juce::StringRef parameterId)
{
    return state.getRawParameterValue (parameterId)->load();
}

void writeParameter (juce::AudioProcessorValueTreeState& state, juce::StringRef parameterId, float value)
{
    state.getParameterAsValue (parameterId).setValue (value);

    // A lagging tree may hold that very value already, and then passes nothing on.
    auto& parameter = *state.getParameter (parameterId);
    const auto normalised = parameter.convertTo0to1 (value);

    if (readParameter (state, parameterId) != parameter.convertFrom0to1 (normalised))
        parameter.setValueNotifyingHost (normalised);
}
} // namespace velmoris

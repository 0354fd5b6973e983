#pragma once

#include "tools/host/HostedPlugin.h"

#include <stdexcept>

namespace test
{
inline juce::AudioProcessorParameter& findParameter (host::HostedPlugin& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getInstance().getParameters())
        if (parameter->getName (100) == name)
            return *parameter;

    throw std::invalid_argument ("No parameter is called " + name.toStdString());
}

/** Sets parameters by the names and texts that a host shows. */
inline void set (host::HostedPlugin& plugin, std::initializer_list<std::pair<const char*, const char*>> settings)
{
    for (const auto& [name, text] : settings)
    {
        auto& parameter = findParameter (plugin, name);
        parameter.setValue (parameter.getValueForText (text));
    }

    // A VST3 processor hears of a change only with a block of audio.
    plugin.prepare (plugin.transport.sampleRate);
    juce::AudioBuffer<float> silence (2, 1);
    silence.clear();
    plugin.process (silence);
}

/** A line of "name: value" for each parameter. */
inline std::string describeParameters (host::HostedPlugin& plugin)
{
    juce::String lines;

    for (auto* parameter : plugin.getInstance().getParameters())
        lines << parameter->getName (100) << ": " << parameter->getCurrentValueAsText() << "\n";

    return lines.toStdString();
}

inline juce::MemoryBlock saveState (host::HostedPlugin& plugin)
{
    juce::MemoryBlock state;
    plugin.getInstance().getStateInformation (state);
    return state;
}

inline void restoreState (host::HostedPlugin& plugin, const juce::MemoryBlock& state)
{
    plugin.getInstance().setStateInformation (state.getData(), (int) state.getSize());
}

/** The largest difference over the length that both have. */
inline float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < std::min (a.getNumSamples(), b.getNumSamples()); ++i)
            if (const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
                difference > largest || std::isnan (difference))
                largest = difference;

    return largest;
}
} // namespace test

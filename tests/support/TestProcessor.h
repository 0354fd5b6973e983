#pragma once

#include "processor/framework/XLVAudioProcessorBase.h"

namespace test
{
/** The least that makes a processor of the framework's base: a parameter of each kind, and no sound or editor. */
class TestProcessor : public XLVAudioProcessorBase
{
public:
    static constexpr auto stateId = "test_state";
    static constexpr auto levelId = "level";   // "Level": 0 to 100 % in steps of 1, default 50
    static constexpr auto switchId = "switch"; // "Switch": default off
    static constexpr auto modeId = "mode";     // "Mode": "One", "Two" or "Three", default "One"

    TestProcessor()
    {
        parameters.createAndAddParameter (std::make_unique<juce::AudioParameterFloat> (
            juce::ParameterID (levelId, 1), "Level", juce::NormalisableRange (0.0f, 100.0f, 1.0f), 50.0f,
            juce::AudioParameterFloatAttributes().withLabel ("%")));
        parameters.createAndAddParameter (
            std::make_unique<juce::AudioParameterBool> (juce::ParameterID (switchId, 1), "Switch", false));
        parameters.createAndAddParameter (std::make_unique<juce::AudioParameterChoice> (
            juce::ParameterID (modeId, 1), "Mode", juce::StringArray { "One", "Two", "Three" }, 0));

        parameters.state = juce::ValueTree (stateId);

        for (const auto* id : { levelId, switchId, modeId })
            parameters.addParameterListener (id, this);
    }

    juce::String getStateIdentifier() override { return stateId; }
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer& midi) override { handleMidiMappings (midi); }
    using XLVAudioProcessorBase::processBlock;
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
};

/** A parameter's plain value: its number, its choice's index, or 0 or 1. */
inline float getValue (const XLVAudioProcessorBase& processor, juce::StringRef parameterId)
{
    return *processor.parameters.getRawParameterValue (parameterId);
}

/** Sets a plain value as a host would. */
inline void setValue (XLVAudioProcessorBase& processor, juce::StringRef parameterId, float value)
{
    auto* parameter = processor.parameters.getParameter (parameterId);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}
} // namespace test

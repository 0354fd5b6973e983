#pragma once

#include "common/Relaxed.h"
#include "engine/DelayEngine.h"
#include "processor/framework/XLVAudioProcessorBase.h"
#include "processor/product/LoopDivider.h"

#include <optional>

/** The plug-in's processor: it maps the host parameters onto the delay engine and runs that in time with the host.
    `processBlock` and `parameterChanged` are fit for the audio thread. The engine makes it too large for a stack.
*/
class VelmorisDrovanelAudioProcessor : public XLVAudioProcessorBase
{
public:
    /** Loads the default factory preset, if that is installed. */
    VelmorisDrovanelAudioProcessor();

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using XLVAudioProcessorBase::processBlock;

    // The echoes ring on when the host stops.
    void releaseResources() override {}
    void reset() override {}

    /** Defined in plugin/, so that the processor does not depend on the GUI. */
    juce::AudioProcessorEditor* createEditor() override;

    void parameterChanged (const juce::String& parameterId, float newValue) override;
    juce::String getStateIdentifier() override;

    static juce::StringArray getLoopLengthChoices();
    static juce::StringArray getStepLengthChoices();
    static juce::StringArray getPitchChoices();

    /** 0 for an index outside the pitch list. */
    static float getPitchSemitones (int index) noexcept;

    // The filter parameters' last values, for the editor.
    Relaxed<float> highPassFrequencyDisplay { 20.0f };
    Relaxed<float> highPassResonanceDisplay { 0.0f };
    Relaxed<float> lowPassFrequencyDisplay { 20000.0f };
    Relaxed<float> lowPassResonanceDisplay { 0.0f };

    /** The "Bypass" parameter, as opposed to the host's own bypass. */
    Relaxed<bool> bypassed;

    DelayEngine engine;

private:
    void setEngineDefaults();
    void createParameters();
    void loadDefaultFactoryPreset();

    juce::ValueTree copyParameterState() override;
    void replaceParameterState (const juce::ValueTree&) override;

    void applyPlainParameter (const juce::String& parameterId, float value);
    void applyStepParameter (const juce::String& parameterId, float value);

    void followHost();
    void runEngine (juce::AudioBuffer<float>&);

    juce::AudioPlayHead::PositionInfo lastPosInfo;

    /** Made once the parameters exist. */
    std::optional<velmoris::LoopDivider> loopDivider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorisDrovanelAudioProcessor)
};

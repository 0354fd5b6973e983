#include "processor/product/VelmorisDrovanelAudioProcessor.h"

#include "processor/product/ParameterIds.h"

namespace
{
namespace Ids = velmoris::ParameterIds;
using Processor = VelmorisDrovanelAudioProcessor;

/** A host parameter that goes straight to an engine parameter. */
struct PlainMapping
{
    const char* id;
    DelayEngine::ParameterIndex index;
    float divisor = 1.0f;
    Relaxed<float> Processor::*displayCopy = nullptr;
};

constexpr float percent = 100.0f;
constexpr float maxFeedbackGain = 2.0f;

constexpr PlainMapping plainMappings[] {
    { Ids::delayTime, DelayEngine::BDELAY },
    { Ids::delayNote, DelayEngine::BCKDIV },
    { Ids::delayFeedback, DelayEngine::BFB, percent / maxFeedbackGain },
    { Ids::delayGlide, DelayEngine::BLGLIDE, percent },
    { Ids::delaySync, DelayEngine::BCKSYNC },
    { Ids::characterDrive, DelayEngine::BDRIVE, percent },
    { Ids::characterGrit, DelayEngine::BADCLK, percent },
    { Ids::characterNoise, DelayEngine::BNOISE, percent },
    { Ids::characterLeak, DelayEngine::BCLKAD, percent },
    { Ids::modulationDepth, DelayEngine::BLFOMOD, percent },
    { Ids::modulationRate, DelayEngine::BLFORATE },
    { Ids::modulationStereo, DelayEngine::BLFOSPREAD },
    { Ids::filterPower, DelayEngine::BFLTON },
    { Ids::highPass, DelayEngine::BHP, 1.0f, &Processor::highPassFrequencyDisplay },
    { Ids::highPassResonance, DelayEngine::BHPQ, 1.0f, &Processor::highPassResonanceDisplay },
    { Ids::lowPass, DelayEngine::BCUTOFF, 1.0f, &Processor::lowPassFrequencyDisplay },
    { Ids::lowPassResonance, DelayEngine::BQ, 1.0f, &Processor::lowPassResonanceDisplay },
    { Ids::in, DelayEngine::BPRE },
    { Ids::out, DelayEngine::BPOST },
    { Ids::mix, DelayEngine::BMIX, percent },
};

struct StepMapping
{
    const char* pitchId;
    const char* switchId;
    DelayEngine::ParameterIndex index;
};

constexpr std::array<StepMapping, 2> stepMappings { { { Ids::pitch1, Ids::pitch1Bypass, DelayEngine::BSTEP1 },
                                                      { Ids::pitch2, Ids::pitch2Bypass, DelayEngine::BSTEP2 } } };
} // namespace

// The three step lengths are missing here because the loop divider listens to them itself.
void VelmorisDrovanelAudioProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    // The edit behind a division has been counted already, and may have been saved since.
    if (! loopDivider->isUpdatingParameters())
        XLVAudioProcessorBase::parameterChanged (parameterId, newValue);

    if (parameterId == Ids::loopLength)
    {
        loopDivider->setLoopLength (juce::roundToInt (newValue));
    }
    else if (parameterId == Ids::modulationWave)
    {
        const auto isRandom = juce::roundToInt (newValue) == static_cast<int> (DelayEngine::LfoShape::random);
        engine.setParameter (DelayEngine::BLQUANT, isRandom ? 1.0f : 0.0f);
        engine.setParameter (DelayEngine::BLFOSHAPE, newValue);
    }
    else if (parameterId == Ids::pingPong)
    {
        engine.setParameter (DelayEngine::BPING, newValue);
        engine.setParameter (DelayEngine::BSTEREO, 1.0f - newValue);
    }
    else if (parameterId == Ids::bypass)
    {
        bypassed = newValue != 0.0f;
    }
    else
    {
        applyPlainParameter (parameterId, newValue);
        applyStepParameter (parameterId, newValue);
    }
}

void VelmorisDrovanelAudioProcessor::applyPlainParameter (const juce::String& parameterId, float value)
{
    for (const auto& mapping : plainMappings)
    {
        if (parameterId != mapping.id)
            continue;

        if (mapping.displayCopy != nullptr)
            this->*mapping.displayCopy = value;

        engine.setParameter (mapping.index, value / mapping.divisor);
    }
}

void VelmorisDrovanelAudioProcessor::applyStepParameter (const juce::String& parameterId, float value)
{
    for (size_t step = 0; step < stepMappings.size(); ++step)
    {
        const auto& mapping = stepMappings[step];

        if (parameterId != mapping.pitchId && parameterId != mapping.switchId)
            continue;

        const auto isOn = *parameters.getRawParameterValue (mapping.switchId) != 0.0f;
        const auto pitchIndex = juce::roundToInt (parameters.getRawParameterValue (mapping.pitchId)->load());
        engine.setParameter (mapping.index, isOn ? getPitchSemitones (pitchIndex) : 0.0f);

        if (parameterId == mapping.switchId)
            loopDivider->setStepOn (step, value != 0.0f);
    }
}

#include "processor/product/VelmorisDrovanelAudioProcessor.h"

#include "processor/framework/FileNames.h"
#include "processor/product/ParameterLayout.h"

namespace
{
constexpr auto stateIdentifier = "velmoris_drovanel";
constexpr auto defaultFactoryPreset = "[SEQ] Flourish.velmoris";

struct EngineValue
{
    DelayEngine::ParameterIndex index;
    float value;
};

/** Where this product starts from other values than the engine's own defaults. */
constexpr EngineValue engineDefaults[] {
    // To agree with the host parameters' defaults.
    { DelayEngine::BHP, 20.0f },
    { DelayEngine::BRXDIV, 9.0f },
    { DelayEngine::BST1DIV, 9.0f },
    { DelayEngine::BST2DIV, 12.0f },
    { DelayEngine::BADCLK, 0.0f },
    { DelayEngine::BSTEREO, 1.0f },

    // For good: no host parameter reaches these.
    { DelayEngine::BSQMODE, 1.0f },
    { DelayEngine::BMODULATION, 1.0f },
    { DelayEngine::BARTIFACTS, 1.0f },
    { DelayEngine::BRXAUTO, 0.0f },
};
} // namespace

VelmorisDrovanelAudioProcessor::VelmorisDrovanelAudioProcessor()
{
    setEngineDefaults();
    createParameters();

    presetModel->presetExtension = "velmoris";
    presetModel->defaultPresetName = "Init";
    loadDefaultFactoryPreset();
}

juce::String VelmorisDrovanelAudioProcessor::getStateIdentifier()
{
    return stateIdentifier;
}

void VelmorisDrovanelAudioProcessor::setEngineDefaults()
{
    for (const auto [index, value] : engineDefaults)
        engine.setParameter (index, value);
}

void VelmorisDrovanelAudioProcessor::createParameters()
{
    velmoris::addParameters (parameters);

    // JUCE reports a parameter's first notification as a change, whatever the value. Spend it while nobody listens.
    for (auto* parameter : getParameters())
        parameter->sendValueChangedMessageToListeners (parameter->getValue());

    parameters.state = juce::ValueTree (stateIdentifier);
    loopDivider.emplace (parameters, engine);

    for (auto* parameter : getParameters())
        parameters.addParameterListener (static_cast<juce::RangedAudioParameter*> (parameter)->paramID, this);
}

void VelmorisDrovanelAudioProcessor::loadDefaultFactoryPreset()
{
    const auto bank = XLV::getChildNamed (presetModel->getPresetsFolder(), juce::PresetManagerModel::factoryFolderName);
    presetModel->loadPreset (XLV::getChildNamed (bank, defaultFactoryPreset), false);
}

juce::ValueTree VelmorisDrovanelAudioProcessor::copyParameterState()
{
    auto state = XLVAudioProcessorBase::copyParameterState();
    loopDivider->writeTo (state);
    return state;
}

void VelmorisDrovanelAudioProcessor::replaceParameterState (const juce::ValueTree& state)
{
    loopDivider->beginApplying (state);
    XLVAudioProcessorBase::replaceParameterState (state);
    loopDivider->endApplying();
}

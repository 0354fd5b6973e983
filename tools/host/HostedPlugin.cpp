#include "tools/host/HostedPlugin.h"

#include "tools/host/Failure.h"

#include "processor/framework/XmlFile.h"

namespace host
{
namespace
{
juce::File findModule (const juce::File& vst3Folder)
{
    const auto bundle = vst3Folder.getChildFile ("Velmoris Drovanel.vst3");

#if JUCE_WINDOWS
    // Here JUCE's hosting takes the DLL, not the bundle around it.
    return bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
#else
    return bundle;
#endif
}

constexpr auto stateType = "velmoris_drovanel";

/** The state that JUCE's hosting would have saved from a plug-in in the given state. */
juce::MemoryBlock wrapAsHostState (const juce::XmlElement& pluginState)
{
    juce::MemoryBlock inner, outer;
    juce::AudioProcessor::copyXmlToBinary (pluginState, inner);

    juce::XmlElement hostState ("VST3PluginState");
    hostState.createNewChildElement ("IComponent")->addTextElement (inner.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary (hostState, outer);
    return outer;
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& vst3Folder)
{
    const auto moduleFile = findModule (vst3Folder);

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, moduleFile.getFullPathName());

    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions.getFirst(), transport.sampleRate, blockSize);

    if (instance == nullptr)
        throw Failure (moduleFile, "cannot be loaded");

    instance->setPlayHead (&transport);
}

void HostedPlugin::loadPreset (const juce::File& presetFile)
{
    if (! presetFile.existsAsFile())
        throw Failure (presetFile, "was not found");

    // The plug-in's own reader and its own rule, that a preset is taken only if its save could be read again, so that
    // what the plug-in would refuse is refused here, before anything is rendered.
    const auto preset = XLV::XmlFile::read (presetFile);

    if (preset == nullptr || preset->getTagName() != stateType
        || ! XLV::XmlFile::readsBackFromFile (juce::ValueTree::fromXml (*preset)))
        throw Failure (presetFile, "is not a Velmoris Drovanel preset");

    // A preset is the plug-in's state without the path, from which the editor takes the name it shows.
    if (auto* extras = preset->getChildByAttribute ("id", "additional_data"))
        extras->setAttribute ("preset_path", presetFile.getFullPathName());

    const auto state = wrapAsHostState (*preset);
    instance->setStateInformation (state.getData(), (int) state.getSize());
}

void HostedPlugin::prepare (double sampleRate, int numInputs, int numOutputs)
{
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                      { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } }))
        throw Failure ("the plug-in refuses this channel layout");

    transport.sampleRate = sampleRate;
    transport.positionSamples = 0;
    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& audio)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        const auto length = std::min (blockSize, audio.getNumSamples() - start);
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        instance->processBlock (block, noMidi);
        transport.positionSamples += length;
    }
}
} // namespace host

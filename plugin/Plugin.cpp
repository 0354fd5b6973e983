#include "processor/product/VelmorisDrovanelAudioProcessor.h"

juce::AudioProcessorEditor* VelmorisDrovanelAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

/** The wrappers' entry point. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VelmorisDrovanelAudioProcessor();
}

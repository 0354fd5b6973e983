#include "gui/product/VelmorisDrovanelAudioProcessorEditor.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"

juce::AudioProcessorEditor* VelmorisDrovanelAudioProcessor::createEditor()
{
    return new VelmorisDrovanelAudioProcessorEditor (*this, parameters);
}

/** The wrappers' entry point. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VelmorisDrovanelAudioProcessor();
}

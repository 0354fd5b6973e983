#include "gui/framework/system/WindowSystemErrors.h"
#include "gui/product/VelmorisDrovanelAudioProcessorEditor.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"

#if JUCE_LINUX
namespace
{
/** On Linux the wrapper ends its own message thread and then shuts JUCE down from the host's, where the image cache
    asserts that its timer dies on the wrong thread. This hands the vacant role to the thread that shuts down.
*/
struct MessageThreadHandover : juce::DeletedAtShutdown
{
    ~MessageThreadHandover() override
    {
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        clearSingletonInstance();
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (MessageThreadHandover)
};

JUCE_IMPLEMENT_SINGLETON (MessageThreadHandover)
} // namespace
#endif

juce::AudioProcessorEditor* VelmorisDrovanelAudioProcessor::createEditor()
{
    auto* editor = new VelmorisDrovanelAudioProcessorEditor (*this, parameters);

#if JUCE_LINUX
    // Made after the editor has filled the image cache, it is deleted before the cache.
    MessageThreadHandover::getInstance();
#endif

    return editor;
}

/** The wrappers' entry point. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    XLV::keepWindowSystemErrorsFromTheHost();
    return new VelmorisDrovanelAudioProcessor();
}

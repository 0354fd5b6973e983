/*
 * Small steps that the processor tests share: files in the sandbox's scratch folder, plugin state
 * as a block or a tree, and work on a second thread.
 */
#pragma once

#include "tests/support/Sandbox.h"
#include "tests/support/StateBlock.h"
#include "tests/support/TestProcessor.h"

#include <thread>

namespace test
{
inline juce::File writeText (const juce::File& file, const juce::String& text)
{
    // Creating the file first also makes any missing parent folders, which the write needs.
    file.create();
    file.replaceWithText (text);
    return file;
}

inline juce::File scratchFile (const juce::String& name)
{
    return Sandbox::getScratchFolder().getChildFile (name);
}

inline juce::MemoryBlock save (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
}

inline juce::ValueTree toTree (const juce::MemoryBlock& block)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
    return juce::ValueTree::fromXml (*xml);
}

/** Runs to its end on another thread, while the message thread stands still. */
template <typename Function>
void onAudioThread (Function&& function)
{
    // Joining here lets the function capture the caller's locals by reference.
    std::thread (std::forward<Function> (function)).join();
}
} // namespace test

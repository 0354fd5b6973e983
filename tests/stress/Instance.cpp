/*
 * Drives one processor as a restless host would. The audio thread repeats three steps: disturb the
 * rate, transport and parameters, play a block of noise, then sleep. Meanwhile the message thread
 * may open and close the editor or save and restore the state. The random generator, the sample
 * storage and the position are not guarded, so playBlock must not be called from elsewhere while
 * the audio thread runs.
 */
#include "tests/stress/Instance.h"

#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

#include <span>

namespace test
{
Instance::Instance (double sampleRate)
{
    processor->setPlayHead (this);
    prepare (sampleRate);
}

Instance::~Instance()
{
    closeEditor();
    // Assigning an empty jthread asks the old one to stop and joins it, so no block is playing
    // when the processor is destroyed. The editor goes before that, while the audio may still run.
    audioThread = {};
}

void Instance::prepare (double sampleRate)
{
    processor->setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor->prepareToPlay (sampleRate, maxBlockSize);
}

void Instance::startAudioThread (juce::int64 seed)
{
    random.setSeed (seed);

    audioThread = std::jthread (
        [this] (std::stop_token stop)
        {
            constexpr int awkwardSizes[] { 0, 1, 7, 8, 9, maxBlockSize };

            for (; ! stop.stop_requested(); blocksPlayed = blocksPlayed + 1)
            {
                disturb();

                const auto largest = random.nextInt (10) == 0 ? maxBlockSize : 256;
                // One block in ten takes a size from the list. The others get 0 to 256 samples,
                // or, one time in ten, 0 to 8192.
                playBlock (random.nextInt (10) == 0 ? awkwardSizes[random.nextInt (std::size (awkwardSizes))]
                                                    : random.nextInt (largest + 1));

                // JUCE turns to window events only once its message queue is empty, which for an instrumented editor
                // takes a lull in the automation.
                const auto isLull = blocksPlayed % 20 == 19;
                std::this_thread::sleep_for (std::chrono::milliseconds (isLull ? 300 : 1));
            }
        });
}

void Instance::disturb()
{
    constexpr double sampleRates[] { 8000, 22050, 44100, 48000, 96000, 192000, 384000 };

    if (random.nextInt (100) == 0)
        prepare (sampleRates[random.nextInt (std::size (sampleRates))]);

    if (random.nextInt (10) == 0)
    {
        position.setIsPlaying (random.nextBool());
        position.setBpm (1.0 + 998.0 * random.nextDouble());
        position.setPpqPosition (2000.0 * random.nextDouble() - 8.0);
    }

    // The draw spans -0.1 to 1.1 before clamping, so about one value in twelve lands exactly on 0
    // and as many on 1: a draw of 0.05 becomes -0.04, then 0.
    for (auto* parameter : processor->getParameters())
        if (parameter->isAutomatable() && random.nextBool())
            parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, 1.2f * random.nextFloat() - 0.1f));
}

float Instance::playBlock (int numSamples)
{
    // The block borrows the storage instead of allocating, so numSamples must not exceed
    // maxBlockSize.
    juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), 2, numSamples);
    const std::array channels { std::span (block.getWritePointer (0), (size_t) numSamples),
                                std::span (block.getWritePointer (1), (size_t) numSamples) };

    for (const auto channel : channels)
        std::ranges::generate (channel, [this] { return 2.0f * random.nextFloat() - 1.0f; });

    juce::MidiBuffer midi;
    processor->processBlock (block, midi);

    for (const auto channel : channels)
        EXPECT_TRUE (std::ranges::all_of (channel, [] (float sample) { return std::isfinite (sample); }));

    return block.getMagnitude (0, numSamples);
}

void Instance::createEditor()
{
    closeEditor();
    window.reset();
    editor.reset (dynamic_cast<XLVAudioProcessorEditorBase*> (processor->createEditor()));
}

juce::MemoryBlock Instance::saveState()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

void Instance::restoreState (const juce::MemoryBlock& state)
{
    processor->setStateInformation (state.getData(), (int) state.getSize());
}

juce::Array<juce::File> installPresets()
{
    const auto folder = TestProcessor().presetModel->getPresetsFolder();
    EXPECT_TRUE (juce::File (DROVANEL_PRESETS_FOLDER).copyDirectoryTo (folder));

    auto presets = folder.findChildFiles (juce::File::findFiles, true);
    // A directory listing has no fixed order; sorting lets a seed pick the same presets on each
    // run.
    presets.sort();
    return presets;
}
} // namespace test

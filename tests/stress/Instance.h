#pragma once

#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"
#include "tests/support/Input.h"

#include <optional>
#include <thread>

namespace test
{
/** The plug-in as a host holds it: a processor, perhaps an editor in a window, perhaps a restless audio thread. */
class Instance : private juce::AudioPlayHead
{
public:
    explicit Instance (double sampleRate);
    ~Instance() override;

    /** Plays blocks of every size, with every automatable parameter, the transport and the sample rate on the move. */
    void startAudioThread (juce::int64 seed);

    /** Plays a block of noise on the calling thread, and returns its peak. */
    float playBlock (int numSamples);

    /** Replaces any earlier editor and its window. */
    void createEditor();
    void showEditor() { window.emplace (*editor); }

    /** Deletes the editor alone, as a host does from wherever its message loop happens to be. */
    void closeEditor() { editor.reset(); }

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock&);

    const std::unique_ptr<VelmorisDrovanelAudioProcessor> processor =
        std::make_unique<VelmorisDrovanelAudioProcessor>();

    std::unique_ptr<XLVAudioProcessorEditorBase> editor;

    /** Relaxed, so that watching it does not order the two threads and hide a race. */
    Relaxed<int> blocksPlayed;

private:
    static constexpr int maxBlockSize = 8192;

    void prepare (double sampleRate);
    void disturb();
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    std::optional<Window> window;
    juce::Random random { 1 };
    juce::AudioBuffer<float> storage { 2, maxBlockSize };
    PositionInfo position;
    std::jthread audioThread;
};

/** Copies the presets that we ship to where the plug-in looks for them, and returns them. */
juce::Array<juce::File> installPresets();
} // namespace test

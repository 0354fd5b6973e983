#pragma once

#include "common/Relaxed.h"
#include "engine/DelayEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

namespace velmoris
{
/** Keeps the engine's step timing in line with the loop length, the step switches and the three step lengths, and
    divides the loop afresh when its length or a switch changes.

    Such a change may come from the audio thread, which must not notify the host or the editor of the new lengths.
    So the truth is one atomic word here: the engine gets it at once, the parameters follow on the message thread, and
    a save reads it directly.
*/
class LoopDivider : private juce::AudioProcessorParameter::Listener, private juce::Timer
{
public:
    /** The base segment, step 1 and step 2. */
    static constexpr size_t numSegments = 3;

    /** The parameters must exist already. */
    LoopDivider (juce::AudioProcessorValueTreeState&, DelayEngine&);
    ~LoopDivider() override;

    /** These are for any thread, and do nothing unless the value differs. Steps count from 0. */
    void setLoopLength (int choiceIndex);
    void setStepOn (size_t step, bool isOn);

    /** True inside the listener calls that come of the parameters catching up with a division. */
    bool isUpdatingParameters() const noexcept;

    /** Writes the loop length, the switches and the step lengths of one and the same moment. */
    void writeTo (juce::ValueTree& state) const;

    /** Between these two nothing divides the loop, so the state's own step lengths stand. */
    void beginApplying (const juce::ValueTree& state);
    void endApplying();

    /** The segments' lengths, as texts of the step-length list; a step that is off gets an empty one. */
    static std::array<std::string_view, numSegments> splitLoopLength (bool step1On, bool step2On,
                                                                      std::string_view loopText);

    /** A unit is a sixty-fourth note. */
    static int getLoopLengthUnits (std::string_view loopText);
    static std::string_view getStepLengthText (int units);

private:
    enum class Status : std::uint8_t
    {
        settled,
        parametersBehind,
        applyingState
    };

    struct Division
    {
        std::uint8_t loopIndex = 0;
        std::array<bool, 2> stepOn {};
        std::array<std::uint8_t, numSegments> lengthIndices {};
        Status status = Status::settled;

        /** Tells a division from an earlier one that was equal. */
        std::uint8_t revision = 0;
    };

    static Division read (const juce::ValueTree& state);
    static void divide (Division&);

    template <typename Edit>
    void change (Edit&&);
    void sendToEngine();
    void updateParametersIfOnMessageThread();
    Division updateParameters();

    void parameterValueChanged (int parameterIndex, float normalisedValue) override;
    void parameterGestureChanged (int, bool) override {}
    void timerCallback() override;

    DelayEngine& engine;
    std::array<juce::RangedAudioParameter*, numSegments> lengthParameters {};

    std::atomic<Division> division;
    static_assert (std::atomic<Division>::is_always_lock_free);

    /** Remembered, because asking the `MessageManager` takes a lock. */
    Relaxed<juce::Thread::ThreadID> messageThread;
    Relaxed<juce::Thread::ThreadID> updatingThread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopDivider)
};
} // namespace velmoris

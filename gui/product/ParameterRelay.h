#pragma once

#include "common/Relaxed.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <vector>

namespace velmoris
{
/** Carries parameter changes from whichever thread makes them to the message thread, where widgets may follow them.

    A change on the message thread is delivered at once. Any other thread only raises a flag, which a timer collects
    together with the parameter's latest value; flags still raised when the relay dies are dropped.
*/
class ParameterRelay final : private juce::Timer
{
public:
    using Receiver = std::function<void (const juce::String& parameterId, float value)>;

    /** The listener is registered from `start` until the relay dies, and must pass its calls on to `post`. */
    ParameterRelay (juce::AudioProcessorValueTreeState&, juce::AudioProcessorValueTreeState::Listener&,
                    const juce::StringArray& parameterIds, Receiver);
    ~ParameterRelay() override;

    /** Begins to follow the parameters, and delivers their current values. */
    void start();

    /** For any thread. Off the message thread it neither allocates nor locks. */
    void post (const juce::String& parameterId, float value);

private:
    struct Slot
    {
        juce::String parameterId;
        const std::atomic<float>* value = nullptr;
        std::atomic<bool> changed { false };
    };

    void timerCallback() override;

    juce::AudioProcessorValueTreeState& state;
    juce::AudioProcessorValueTreeState::Listener& listener;
    const Receiver receiver;
    std::vector<Slot> slots;

    // Asking the MessageManager would take its lock.
    Relaxed<juce::Thread::ThreadID> messageThread { juce::Thread::getCurrentThreadId() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterRelay)
};
} // namespace velmoris

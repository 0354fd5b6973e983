#pragma once

#include "common/Relaxed.h"
#include "processor/framework/XLVMidiMapping.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <cstdint>

class XLVAudioProcessorBase;

namespace XLV
{
/** Acts on a processor's MIDI mappings, and learns new ones.

    `dispatch` is for the audio thread, so it never sees the model: each mapping is boiled down to one atomic word in
    a table when it is added. What needs the message thread waits in a queue for the timer, which only runs once there
    is something to map or learn.
*/
class MidiDispatcher : private juce::Timer
{
public:
    explicit MidiDispatcher (XLVAudioProcessorBase& owner);
    ~MidiDispatcher() override;

    void startLearning (const juce::XLVMidiMapping&);
    void dispatch (const juce::MidiBuffer&);

private:
    struct Event
    {
        std::int16_t signal = juce::XLVMidiMapping::noSignal;
        std::uint8_t number = 0;
        std::uint8_t value = 0;
    };

    enum class Verb : std::int16_t
    {
        none,
        setParameter,
        selectPreviousGroup,
        selectNextGroup,
        activateScene,
        loadPreset
    };

    struct Action
    {
        Verb verb;
        std::int16_t parameterIndex;
        std::int32_t customValue;
    };

    static constexpr size_t numSignals = 3;
    static constexpr size_t numNumbers = 128;
    static constexpr int queueSize = 256;

    static Event readEvent (const juce::MidiMessageMetadata&);
    Relaxed<Action>& getAction (int signal, int number);
    void bind (const juce::XLVMidiMapping&);
    Action createAction (const juce::XLVMidiMapping&) const;

    bool offerToLearn (Event);
    void act (Event);

    void timerCallback() override;
    void finishLearning();
    void actOnMessageThread (Event);

    XLVAudioProcessorBase& processor;
    std::array<std::array<Relaxed<Action>, numNumbers>, numSignals> actions;

    Relaxed<bool> canLearnProgramChange;
    std::atomic<Event> learntEvent;
    static_assert (std::atomic<Event>::is_always_lock_free);

    juce::AbstractFifo queue { queueSize };
    std::array<Event, queueSize> queuedEvents;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiDispatcher)
};
} // namespace XLV

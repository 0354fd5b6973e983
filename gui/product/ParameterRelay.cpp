/*
 * Brings parameter changes to one receiver on a single thread. The constructor only fills one slot
 * for each id; `start` registers the listener and sends the first values. After that `post` either
 * calls the receiver directly or marks a slot for the timer, so several changes between two ticks
 * arrive as one call with the newest value.
 */
#include "gui/product/ParameterRelay.h"

namespace velmoris
{
namespace
{
constexpr int pollPeriodMs = 33;
}

ParameterRelay::ParameterRelay (juce::AudioProcessorValueTreeState& stateToFollow,
                                juce::AudioProcessorValueTreeState::Listener& listenerToRegister,
                                const juce::StringArray& parameterIds, Receiver receiverToCall)
    : state (stateToFollow),
      listener (listenerToRegister),
      receiver (std::move (receiverToCall)),
      slots ((size_t) parameterIds.size())
{
    // The vector has its full size from the start and must not grow, since a slot holds an atomic
    // and cannot be moved.
    for (size_t i = 0; i < slots.size(); ++i)
    {
        slots[i].parameterId = parameterIds[(int) i];
        // This pointer is later read without a check, so each id must name a parameter of the
        // state.
        slots[i].value = state.getRawParameterValue (slots[i].parameterId);
    }
}

ParameterRelay::~ParameterRelay()
{
    // Each removal waits for a call that another thread has under way.
    for (const auto& slot : slots)
        state.removeParameterListener (slot.parameterId, &listener);
}

void ParameterRelay::start()
{
    for (const auto& slot : slots)
    {
        // Registered before the first delivery, so that a change made in between is posted and not
        // lost.
        state.addParameterListener (slot.parameterId, &listener);
        receiver (slot.parameterId, slot.value->load());
    }

    startTimer (pollPeriodMs);
}

void ParameterRelay::post (const juce::String& parameterId, float value)
{
    if (juce::Thread::getCurrentThreadId() == messageThread)
    {
        receiver (parameterId, value);
        return;
    }

    for (auto& slot : slots)
        if (slot.parameterId == parameterId)
            slot.changed = true;
}

void ParameterRelay::timerCallback()
{
    // On Linux the role passes to the host's thread once a view is attached.
    messageThread = juce::Thread::getCurrentThreadId();

    // The flag is cleared before the value is read. A change that falls between the two raises it
    // again, which costs a second delivery but loses nothing.
    for (auto& slot : slots)
        if (slot.changed.exchange (false))
            receiver (slot.parameterId, slot.value->load());
}
} // namespace velmoris

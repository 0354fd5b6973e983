/*
 * Turns incoming MIDI into parameter changes, moves between groups, scene changes and preset
 * loads. `bind` reduces a mapping to a small action in a table indexed by signal and number, and
 * `dispatch` looks up events there. Parameters and group moves are done at once; scenes and
 * presets go through a queue to the timer, which handles them on the message thread. While a
 * mapping is being learnt, `dispatch` offers events to a single slot instead, from which the timer
 * completes the pending mapping.
 */
#include "processor/framework/MidiDispatcher.h"

#include "processor/framework/FileNames.h"
#include "processor/framework/Identifiers.h"
#include "processor/framework/XLVAudioProcessorBase.h"

#include <algorithm>

namespace XLV
{
namespace
{
using Mapping = juce::XLVMidiMapping;

constexpr int queuePeriodMs = 10;

// One short of MIDI's highest value, which puts 63 at the very centre of a range.
constexpr float fullScaleValue = 126.0f;
} // namespace

MidiDispatcher::MidiDispatcher (XLVAudioProcessorBase& owner) : processor (owner)
{
    processor.midiMappingModel->onMappingAdded = [this] (const Mapping& mapping) { bind (mapping); };
}

MidiDispatcher::~MidiDispatcher()
{
    stopTimer();
    processor.midiMappingModel->onMappingAdded = nullptr;
}

void MidiDispatcher::startLearning (const Mapping& mapping)
{
    // The active flag comes last: once it is set, `dispatch` may fill the slot, and clearing the
    // slot after that could lose the event.
    processor.pendingMidiLearn = mapping;
    canLearnProgramChange = mapping.type == Mapping::liveType;
    learntEvent = Event();
    processor.midiLearnActive = true;
    startTimer (queuePeriodMs);
}

void MidiDispatcher::dispatch (const juce::MidiBuffer& midi)
{
    for (const auto message : midi)
        if (const auto event = readEvent (message); event.signal != Mapping::noSignal && ! offerToLearn (event))
            act (event);
}

// From the raw bytes, because a `MidiMessage` allocates for a long system-exclusive one.
MidiDispatcher::Event MidiDispatcher::readEvent (const juce::MidiMessageMetadata& message)
{
    constexpr int statusMask = 0xf0, dataMask = 0x7f;
    constexpr int noteOn = 0x90, controlChange = 0xb0, programChange = 0xc0;

    // A byte that the message lacks counts as 0, as the value of a two-byte program change does.
    const auto getByte = [&] (int index, int mask)
    { return static_cast<std::uint8_t> (index < message.numBytes ? message.data[index] & mask : 0); };

    // The mask drops the channel, so 0x90 and 0x93 both read as a note-on, and a mapping answers
    // on every channel.
    const auto status = getByte (0, statusMask);
    Event event { .number = getByte (1, dataMask), .value = getByte (2, dataMask) };

    if (status == noteOn && event.value != 0)
        event.signal = Mapping::noteSignal;
    else if (status == controlChange)
        event.signal = Mapping::controlChangeSignal;
    else if (status == programChange)
        event.signal = Mapping::programChangeSignal;

    return event;
}

Relaxed<MidiDispatcher::Action>& MidiDispatcher::getAction (int signal, int number)
{
    // Control change is row 0. The signal must be a known one, since `noSignal` has no row; the
    // callers' paths rule it out first.
    return actions[static_cast<size_t> (signal - Mapping::controlChangeSignal)][static_cast<size_t> (number)];
}

void MidiDispatcher::bind (const Mapping& mapping)
{
    const auto isKnownSignal = mapping.signal >= Mapping::controlChangeSignal && mapping.signal <= Mapping::noteSignal;

    if (! isKnownSignal || ! juce::isPositiveAndBelow (mapping.number, numNumbers))
        return;

    // A later mapping for the same signal and number replaces the earlier one, even if its own
    // action turns out to be none.
    getAction (mapping.signal, mapping.number) = createAction (mapping);
    startTimer (queuePeriodMs);
}

MidiDispatcher::Action MidiDispatcher::createAction (const Mapping& mapping) const
{
    Action action { Verb::none, 0, mapping.customValue };

    if (mapping.type == Mapping::parameterType && mapping.signal != Mapping::programChangeSignal)
    {
        if (const auto* parameter = processor.parameters.getParameter (mapping.data1))
        {
            action.verb = Verb::setParameter;
            action.parameterIndex = static_cast<std::int16_t> (parameter->getParameterIndex());
        }
    }
    else if (mapping.type == Mapping::liveType)
    {
        if (mapping.data1 == LiveTargets::scene)
            action.verb = Verb::activateScene;
        else if (mapping.data1 == LiveTargets::previousGroup)
            action.verb = Verb::selectPreviousGroup;
        else if (mapping.data1 == LiveTargets::nextGroup)
            action.verb = Verb::selectNextGroup;
    }
    else if (mapping.type == Mapping::presetType && mapping.signal == Mapping::noteSignal)
    {
        // The action does not carry the path, so `actOnMessageThread` looks it up in the mappings.
        action.verb = Verb::loadPreset;
    }

    return action;
}

/** True while learning, when no event acts. The first one that fits is kept for the timer. */
bool MidiDispatcher::offerToLearn (Event event)
{
    if (! processor.midiLearnActive)
        return false;

    // The exchange succeeds only while the slot is still empty. An event that does not fit is
    // swallowed all the same.
    if (Event none; event.signal != Mapping::programChangeSignal || canLearnProgramChange)
        learntEvent.compare_exchange_strong (none, event);

    return true;
}

void MidiDispatcher::act (Event event)
{
    // The action is read once, so its verb and its other fields belong together even if `bind`
    // replaces it meanwhile.
    switch (const auto action = getAction (event.signal, event.number).get(); action.verb)
    {
        case Verb::setParameter:
        {
            // A custom value wins over the event's. Otherwise 63 gives 0.5, and 127 gives about
            // 1.008, which the limit below brings to 1.
            const auto value = action.customValue != Mapping::unset ? static_cast<float> (action.customValue)
                                                                    : static_cast<float> (event.value) / fullScaleValue;
            processor.getParameters()[action.parameterIndex]->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
            break;
        }

        case Verb::selectPreviousGroup:
            processor.liveModel->moveSelectedGroup (-1);
            break;

        case Verb::selectNextGroup:
            processor.liveModel->moveSelectedGroup (1);
            break;

        case Verb::activateScene:
        case Verb::loadPreset:
            // A full queue yields no index, so the event is dropped rather than waited for.
            queue.write (1).forEach ([&] (int index) { queuedEvents[static_cast<size_t> (index)] = event; });
            break;

        case Verb::none:
            break;
    }
}

void MidiDispatcher::timerCallback()
{
    finishLearning();

    // The count is taken once, so events that arrive during the loop wait for the next tick.
    for (auto numLeft = queue.getNumReady(); numLeft > 0; --numLeft)
    {
        Event event;
        queue.read (1).forEach ([&] (int index) { event = queuedEvents[static_cast<size_t> (index)]; });

        if (event.signal != Mapping::noSignal)
            actOnMessageThread (event);
    }
}

void MidiDispatcher::finishLearning()
{
    const auto event = learntEvent.exchange ({});

    if (event.signal == Mapping::noSignal || ! processor.midiLearnActive)
        return;

    auto& mapping = processor.pendingMidiLearn;
    mapping.signal = event.signal;
    mapping.number = event.number;

    if (event.signal == Mapping::noteSignal)
        mapping.value = event.value;

    processor.midiMappingModel->addMapping (mapping);

    // Last, since the editor takes this as the sign that the pending mapping is complete.
    processor.midiLearnActive = false;
}

void MidiDispatcher::actOnMessageThread (Event event)
{
    const auto action = getAction (event.signal, event.number).get();

    if (action.verb == Verb::activateScene)
    {
        // The custom value is the scene's index, within whichever group the cursor is on by now.
        processor.liveModel->activateScene (processor.liveModel->selectedGroup, action.customValue, true);
    }
    else if (action.verb == Verb::loadPreset)
    {
        const auto& mappings = processor.midiMappingModel->getMappings();
        // Searched from the end, since the table too holds the mapping that was bound last.
        const auto latest = std::find_if (mappings.rbegin(), mappings.rend(),
                                          [&] (const Mapping& mapping)
                                          { return mapping.signal == event.signal && mapping.number == event.number; });

        if (latest != mappings.rend())
            processor.presetModel->loadPreset (getFileAtStoredPath (latest->data1), false);
    }
}
} // namespace XLV

#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
/** Binds a MIDI message to an action. The codes are plain ints, since a file may hold any number. */
struct XLVMidiMapping
{
    enum Type
    {
        noType,
        parameterType,
        liveType,
        presetType
    };

    enum Signal
    {
        noSignal,
        controlChangeSignal,
        programChangeSignal,
        noteSignal
    };

    static constexpr int unset = -1;

    int type = noType;
    int signal = noSignal;

    /** By type: a parameter's id, one of `XLV::LiveTargets`, or a preset's full path. */
    String data1;

    /** A normalised value to set in place of the message's, or the index of the scene to activate. */
    int customValue = unset;

    /** The controller, program or note. */
    int number = unset;

    /** The velocity of the note that was learnt. It is not saved. */
    int value = unset;

    bool operator== (const XLVMidiMapping&) const = default;
};
} // namespace juce

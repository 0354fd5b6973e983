#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Works on a parameter-state tree that is not, or not yet, a processor's live one. */
namespace XLV::StateTree
{
/** The first child with that id, appended if there is none. */
juce::ValueTree getOrCreateChild (juce::ValueTree& state, const juce::String& id);

float getValue (const juce::ValueTree& state, const juce::String& parameterId);
void setValue (juce::ValueTree& state, const juce::String& parameterId, float value);

/** Leaves each of the processor's parameters with exactly one child, which holds a legal value.
    Of several children the last counts; a value that is missing or not a finite number becomes the default.
*/
void repair (juce::ValueTree& state, const juce::AudioProcessor&);
} // namespace XLV::StateTree

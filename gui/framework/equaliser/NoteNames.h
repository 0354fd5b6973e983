#pragma once

#include <juce_core/juce_core.h>

/** The name of the nearest note from C0 to Eb10, without its octave. Anything from 20 kHz up counts as the top note;
    other frequencies outside that compass have no name.
*/
juce::String noteNameForFrequency (float frequencyHz);

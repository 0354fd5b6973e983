#pragma once

#include <juce_core/juce_core.h>

/** Ties an item of a preset menu to the full path of its file. */
struct PresetMenuEntry
{
    int itemId = 0;
    juce::String path;
};

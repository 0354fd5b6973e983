#pragma once

#include <juce_core/juce_core.h>

// A folder's or preset's name may carry an order prefix, as in "_02 Leads", which sorts it and is not shown.

namespace juce
{
/** The number in the name's prefix, or 999 if it has none. */
int getPresetOrderFromName (const String& name);

/** What follows the prefix, or the whole name if it has none. */
String getPresetDisplayName (const String& name);

/** Folders first, by their prefix; then files, by their "order" attribute; equals in natural order. Reads the files. */
int comparePresetFiles (const File& first, const File& second);

bool presetFileLess (const File& first, const File& second);
} // namespace juce

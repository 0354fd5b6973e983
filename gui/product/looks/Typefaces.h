#pragma once

#include <juce_graphics/juce_graphics.h>

namespace velmoris
{
/** The typefaces compiled into the module. Hold them in a SharedResourcePointer, so that all open editors use one set
    and none outlives JUCE's runtime.
*/
struct Typefaces
{
    Typefaces();

    const juce::Typeface::Ptr regular, italic, display;
};
} // namespace velmoris

#pragma once

#include "gui/framework/looks/DefaultLookAndFeel.h"
#include "gui/product/looks/Typefaces.h"

namespace velmoris
{
/** JUCE's default look-and-feel for as long as it lives. There is one default for all instances of the plug-in, so
    editors hold this in a SharedResourcePointer. Message thread only.
*/
class SharedDefaultLookAndFeel
{
public:
    SharedDefaultLookAndFeel();
    ~SharedDefaultLookAndFeel();

private:
    juce::SharedResourcePointer<Typefaces> typefaces;
    DefaultLookAndFeel look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharedDefaultLookAndFeel)
};
} // namespace velmoris

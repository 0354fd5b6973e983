#include "gui/product/looks/SharedDefaultLookAndFeel.h"

#include "gui/framework/looks/MenuColours.h"

namespace velmoris
{
SharedDefaultLookAndFeel::SharedDefaultLookAndFeel()
{
    // JUCE would lay the translucent colour over white, which gives the very grey that marks the highlighted item.
    if (! juce::Desktop::canUseSemiTransparentWindows())
        look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (XLV::MenuColours::background));

    // Menus, dialogs and read-outs then match the panel, whatever fonts the system has.
    look.setDefaultSansSerifTypeface (typefaces->regular);

    juce::LookAndFeel::setDefaultLookAndFeel (&look);
}

SharedDefaultLookAndFeel::~SharedDefaultLookAndFeel()
{
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}
} // namespace velmoris

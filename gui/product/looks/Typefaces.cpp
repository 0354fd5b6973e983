/*
 * Makes the three typefaces from font data embedded in the binary, so each Typefaces object loads
 * its own set and the system's fonts are not consulted for them.
 */
#include "gui/product/looks/Typefaces.h"

#include <BinaryData.h>

namespace velmoris
{
namespace
{
juce::Typeface::Ptr load (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}
} // namespace

Typefaces::Typefaces()
    : regular (load (BinaryData::RobotoRegular_ttf, BinaryData::RobotoRegular_ttfSize)),
      italic (load (BinaryData::RobotoItalic_ttf, BinaryData::RobotoItalic_ttfSize)),
      display (load (BinaryData::Eurostile_Extended_Regular_ttf, BinaryData::Eurostile_Extended_Regular_ttfSize))
{
}
} // namespace velmoris

#pragma once

#include "tools/artwork/drawing/Shape.h"

#include <string_view>

namespace artwork
{
/** A word in the product's own wide capitals, stretched to fill the box. Drawing them here keeps the pictures
    independent of the installed fonts. Only the letters of the words on the panel exist; any other throws. */
Shape lettering (std::string_view word, Box box, double thickness, double spacing);
} // namespace artwork

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** The options of a widget that takes the mouse in only a part of its bounds. Each number is added to its edge, so
    `hitRight` and `hitBottom` are negative for a smaller area. The edges themselves are outside.
*/
struct InsetHitArea
{
    bool isInsideHitArea (const juce::Component& widget, int x, int y) const noexcept
    {
        return x > hitLeft && x < widget.getWidth() + hitRight && y > hitTop && y < widget.getHeight() + hitBottom;
    }

    bool customHitArea = false;
    int hitLeft = 0;
    int hitRight = 0;
    int hitTop = 0;
    int hitBottom = 0;
};
} // namespace XLV

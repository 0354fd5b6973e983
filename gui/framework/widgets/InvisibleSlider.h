#pragma once

#include "gui/framework/widgets/XLVSlider.h"

namespace juce
{
/** A slider that draws nothing, to lay over a text or a picture that acts as a control. */
class InvisibleSlider : public XLVSlider
{
public:
    void paint (Graphics&) override {}

    double proportionOfLengthToValue (double proportion) override
    {
        return XLVSlider::proportionOfLengthToValue (orient (proportion));
    }

    double valueToProportionOfLength (double value) override
    {
        return orient (XLVSlider::valueToProportionOfLength (value));
    }

    /** Dragging up or to the right lowers the value. */
    bool inverted = false;

private:
    double orient (double proportion) const noexcept { return inverted ? 1.0 - proportion : proportion; }
};
} // namespace juce

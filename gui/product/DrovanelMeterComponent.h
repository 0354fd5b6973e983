#pragma once

#include "gui/framework/glow/ShadowCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace velmoris
{
/** A horizontal level meter: a glowing bar that grows from the left. Message thread only. */
class DrovanelMeterComponent : public juce::Component
{
public:
    DrovanelMeterComponent();

    /** Takes one smoothing step towards a linear peak, 1 being full scale, and repaints if that or a change of option
        shows. Meant to be called from a steady timer.
    */
    void setLevel (float peak);

    void paint (juce::Graphics&) override;

    bool glowEnabled = true;

    /** Shows a full bar on green, to check the meter's placement. */
    bool testFill = false;

    /** Shows the peak's fourth root, up to full scale, which spreads the levels much as decibels would. */
    bool fourthRoot = false;

    /** The share of the way to the peak that one step covers, upwards and downwards. */
    float attack = 1.0f, release = 1.0f;

private:
    /** All that moves in the picture. */
    struct Picture
    {
        bool operator== (const Picture&) const = default;

        float barLength = 0.0f;
        bool glowEnabled = true, testFill = false;
    };

    float getTargetLevel (float peak) const;
    float getBarLength() const;
    void paintMeter (juce::Graphics&);

    XLV::ShadowCache glow;
    float level = 0.0f;
    Picture lastPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrovanelMeterComponent)
};
} // namespace velmoris

#pragma once

#include "gui/framework/equaliser/XLVEQComponent.h"
#include "gui/framework/glow/ShadowCache.h"

/** The filter section's display: a glowing response curve with a ring for each of the two filters.
    Message thread only.
*/
class DrovanelEQComponent : public XLVEQComponent
{
public:
    static constexpr int highPassBand = 0, lowPassBand = 1;

    DrovanelEQComponent (juce::NormalisableRange<float> rangeOfQ, float gainRangeDb, float pointsPerOctave);

    /** True if the curve, a handle, the read-out or `bypassed` has changed since the last call. */
    bool takePictureChange();

    /** Draws in grey and without glow. The handles still work. */
    bool bypassed = false;

protected:
    void drawSelectionMarker (juce::Graphics&, float, float, int) override {}
    void drawBandHandle (juce::Graphics&, float x, float y, int band) override;
    void drawResponseCurve (juce::Graphics&) override;

private:
    /** All that moves in the picture. */
    struct Picture
    {
        bool operator== (const Picture&) const = default;

        juce::Path curve;
        juce::Point<float> highPassHandle, lowPassHandle;
        juce::String readout;
        juce::Rectangle<int> readoutArea;
        bool bypassed = false;
    };

    void drawGlowingLine (juce::Graphics&, const juce::Path& line, XLV::ShadowCache& glow) const;

    XLV::ShadowCache handleGlow, curveGlow;
    Picture lastPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrovanelEQComponent)
};

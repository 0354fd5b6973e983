/*
 * Filters a block through one equaliser band, redesigning the coefficients on each sample while a
 * control is ramping. A block takes one of three paths: a crossfade when a switch is pending,
 * plain filtering when active, or no change at all.
 */
#include "dsp/filterkit/EQFilter.h"

#include <utility>

namespace juce
{
EQFilter::EQFilter() : designer (makeDesigner (Design::peak))
{
    for (auto* control : { &frequency, &q, &gain })
        control->reset (rampLengthSamples);
}

void EQFilter::reset (double newSampleRate)
{
    Biquad::reset (newSampleRate);

    // No ramp is longer than this, so each control lands on its target.
    for (auto* control : { &frequency, &q, &gain })
        control->skip (rampLengthSamples);

    redesign();
}

void EQFilter::setDesigner (Designer newDesigner)
{
    designer = std::move (newDesigner);
    redesign();
}

void EQFilter::redesign()
{
    designer (frequency.getCurrentValue(), q.getCurrentValue(), gain.getCurrentValue());
}

void EQFilter::processBlock (float* data, int numSamples)
{
    // An empty block must not use up a crossfade.
    if (numSamples <= 0)
        return;

    if (toggling)
        crossfade (data, numSamples);
    else if (active)
        for (int i = 0; i < numSamples; ++i)
            data[i] = processWithControls (data[i]);
}

float EQFilter::processWithControls (float input)
{
    // One moving control is enough to redesign; settled ones just return their targets.
    if (frequency.isSmoothing() || q.isSmoothing() || gain.isSmoothing())
        designer (frequency.getNextValue(), q.getNextValue(), gain.getNextValue());

    return processSample (input);
}

void EQFilter::crossfade (float* data, int numSamples)
{
    const auto switchingOn = ! active;

    if (switchingOn)
        reset (getSampleRate());

    for (int i = 0; i < numSamples; ++i)
    {
        // Over 4 samples this runs 0, 0.25, 0.5, 0.75; the next block is the first wholly in the
        // new state.
        const auto progress = (float) i / (float) numSamples;
        const auto dry = data[i];
        const auto wet = processWithControls (dry);

        data[i] = (1.0f - progress) * (switchingOn ? dry : wet) + progress * (switchingOn ? wet : dry);
    }

    active = switchingOn;
    toggling = false;

    if (! switchingOn)
        reset (getSampleRate());
}
} // namespace juce

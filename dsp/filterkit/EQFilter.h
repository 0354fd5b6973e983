#pragma once

#include "dsp/filterkit/Biquad.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

namespace juce
{
/** One equaliser band: a biquad designed from a smoothed frequency, Q and gain, which fades in and out as it is
    switched. It belongs to one thread, and processing allocates nothing.

    It starts as an inactive peak with every control at 0. Set all three, then call `reset`, before processing.

    No design checks its arguments: a frequency must lie above 0 and below half the rate, a Q and a gain above 0.
*/
class EQFilter : public Biquad
{
public:
    /** Sets the coefficients of the filter that it is bound to. */
    using Designer = std::function<void (float frequencyHz, float q, float linearGain)>;

    enum class Design
    {
        peak,
        lowShelf,
        highShelf,
        notch,
        lowPass,
        highPass
    };

    static constexpr int rampLengthSamples = 500;

    EQFilter();

    /** Clears the memory, completes the ramps and designs the band for this rate, which must be above 0. */
    void reset (double newSampleRate) override;

    /** Filters in place while active. `data` must hold `numSamples`; a count of 0 or less does nothing. */
    void processBlock (float* data, int numSamples) override;

    /** Each ramps to its new value, which must be fit for a design, over the next processed samples. */
    void setFrequency (float frequencyHz) noexcept { frequency.setTargetValue (frequencyHz); }
    void setQ (float newQ) noexcept { q.setTargetValue (newQ); }
    void setGain (float linearGain) noexcept { gain.setTargetValue (linearGain); }

    /** The next block crossfades to the new state. */
    void setActive (bool shouldBeActive) noexcept { toggling = shouldBeActive != active; }

    /** Applies the designer at once. It must not be empty. May allocate. */
    void setDesigner (Designer newDesigner);

    /** One of the designs below, bound to this filter. Those without a gain ignore it. */
    Designer makeDesigner (Design);

    /** These design for the rate of the last `reset`, and hold until a control next moves. */
    void designPeak (float frequencyHz, float bandQ, float linearGain) noexcept;
    void designLowShelf (float frequencyHz, float bandQ, float linearGain) noexcept;
    void designHighShelf (float frequencyHz, float bandQ, float linearGain) noexcept;
    void designNotch (float frequencyHz, float bandQ) noexcept;
    void designLowPass (float frequencyHz, float bandQ) noexcept;
    void designHighPass (float frequencyHz, float bandQ) noexcept;

private:
    void redesign();
    float processWithControls (float input);
    void crossfade (float* data, int numSamples);

    SmoothedValue<float> frequency, q, gain;
    Designer designer;
    bool active = false, toggling = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQFilter)
};
} // namespace juce

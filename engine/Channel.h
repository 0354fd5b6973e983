#pragma once

#include "common/Relaxed.h"
#include "engine/DelayLine.h"
#include "engine/FeedbackRing.h"
#include "engine/FilterStage.h"
#include "engine/SoftClipper.h"

#include <array>
#include <cstdint>

namespace delaycore
{
/** A delay line with the colour of an analogue one around it: feedback, band limits, hiss, saturation, clock leak and
    the resonant filters. Relaxed fields may be set from any thread; the rest belongs to the audio thread.
*/
class Channel : public DelayLine
{
public:
    static constexpr float defaultSampleRate = 44100;

    /** The table must outlive the channel, and can be shared only among channels that run at one rate. */
    explicit Channel (InterpolationTable& tableToUse) noexcept;

    Channel (const Channel&) = delete;
    Channel& operator= (const Channel&) = delete;

    /** Silences the channel and keeps its settings. */
    void prepare (float newSampleRate) noexcept;

    /** Runs up to maxChunkSize samples, in place or not, and returns the number of clocked samples written. */
    int process (const float* input, float* output, int numSamples) noexcept;

    /** Adds hiss that grows with the level of the samples and with the delay time. */
    void addSignalNoise (float* samples, int numSamples) noexcept;

    /** Sets the read integrator's leak, given per sample at 96 kHz, and designs the band that goes with it. */
    void designDecayFilter (float base, FilterStage& stage) noexcept;

    Relaxed<float> feedbackTarget = 0;
    Relaxed<float> lowPassTarget = 20000;
    Relaxed<float> lowPassQTarget = 0;

    /** Below 20 Hz the high-pass is out of the path. */
    Relaxed<float> highPassTarget = 20000;
    Relaxed<float> highPassQ = 0;
    Relaxed<bool> postFilterOn = true;

    Relaxed<float> clockLeakAmount = 0;
    Relaxed<float> noiseLevel = 0;
    Relaxed<float> noiseFilter = 0.265f;
    std::uint32_t noiseRegister = 7;

    SoftClipper clipper;

    FeedbackRing feedbackRing;
    Relaxed<const FeedbackRing*> feedbackSource = &feedbackRing;

private:
    /** What a resonant stage was last designed for. */
    struct Tuning
    {
        bool operator== (const Tuning&) const = default;

        float hz = 0, q = 0;
    };

    void smoothSettings() noexcept;
    void addFeedback (const float* input, float* output, int numSamples) const noexcept;
    void limitBand (float* samples, int numSamples) noexcept;
    void updateClockLeak() noexcept;
    void filterOutput (float* samples, int numSamples) noexcept;
    void retune (FilterStage& stage, FilterStage::DesignType type, Tuning& current, Tuning wanted) const noexcept;

    float smoothingCoefficient = 1;
    float feedbackSmoothed = 0, lowPassSmoothed = 0, lowPassQSmoothed = 0, highPassSmoothed = 0;

    std::array<FilterStage, 3> inputStages, outputStages;
    Tuning lowPassTuning, highPassTuning;

    float noiseState = 0;

    /** The square root of the last chunk's RMS. */
    float signalLevel = 0;
};
} // namespace delaycore

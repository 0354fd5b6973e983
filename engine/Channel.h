#pragma once

#include "common/Relaxed.h"
#include "engine/Chunk.h"
#include "engine/DelayLine.h"
#include "engine/FilterStage.h"
#include "engine/SampleRing.h"
#include "engine/SoftClipper.h"

#include <array>
#include <cstdint>
#include <span>

namespace delaycore
{
/** A delay line with the colour of an analogue one around it: feedback, band limits, hiss, saturation, clock leak and
    the resonant filters. Relaxed fields may be set from any thread; the rest belongs to the audio thread.
*/
class Channel : public DelayLine
{
public:
    /** A channel, and the chunk that it is to process in place. */
    struct Job
    {
        Channel& channel;
        Chunk samples {};
        int numClocked = 0;
    };

    /** Whether a second channel draws on its own noise register or carries on from the first one's. */
    enum class Noise
    {
        separate,
        continued
    };

    static constexpr float defaultSampleRate = 44100;

    /** The table must outlive the channel, and can be shared only among channels that run at one rate. */
    explicit Channel (InterpolationTable& tableToUse) noexcept;

    Channel (const Channel&) = delete;
    Channel& operator= (const Channel&) = delete;

    /** Silences the channel and keeps its settings. */
    void prepare (float newSampleRate) noexcept;

    /** Runs up to maxChunkSize samples, in place or not, and returns the number of clocked samples written. */
    int process (const float* input, float* output, int numSamples) noexcept;

    /** Runs one or two channels with the result of running them in turn, only faster. The first one's switches for the
        post filter and the high-pass hold for both.
    */
    static void processTogether (std::span<Job> jobs, int numSamples, Noise noise = Noise::separate) noexcept;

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

    SampleRing feedbackRing;
    Relaxed<const SampleRing*> feedbackSource = &feedbackRing;

private:
    struct Tuning
    {
        bool operator== (const Tuning&) const = default;

        float hz = 0, q = 0;
    };

    /** Remembers what it was designed for, so that it is designed again only when that changes. */
    struct ResonantStage
    {
        FilterStage::DesignType type;
        Tuning tuning {};
        FilterStage filter {};
    };

    static void addFeedback (std::span<Job> jobs, int numSamples) noexcept;
    static void filterInput (Job& first, Job& last, int numSamples) noexcept;
    static void filterOutput (Job& first, Job& last, int numSamples) noexcept;

    void smoothSettings() noexcept;
    void clipNewest (int numClocked) noexcept;
    void updateClockLeak() noexcept;
    void retune (ResonantStage& stage, Tuning wanted) const noexcept;

    float smoothingCoefficient = 1;
    float feedbackSmoothed = 0, lowPassSmoothed = 0, lowPassQSmoothed = 0, highPassSmoothed = 0;

    /** Two low-passes and the decay band. */
    std::array<FilterStage, 3> inputStages;

    ResonantStage lowPass { FilterStage::resonantLowPass };
    FilterStage postLowPass;
    ResonantStage highPass { FilterStage::resonantHighPass };

    float noiseState = 0;

    /** The square root of the last chunk's RMS. */
    float signalLevel = 0;
};
} // namespace delaycore

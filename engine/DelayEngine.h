#pragma once

#include "common/Relaxed.h"
#include "engine/Channel.h"
#include "engine/Chunk.h"
#include "engine/EngineParameters.h"
#include "engine/InterpolationTable.h"
#include "engine/Phase.h"
#include "engine/RandomDrift.h"
#include "engine/SampleRing.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

/** The whole delay: two channels whose time follows a three-step pitch sequence, a glide and an LFO. It never
   allocates, and at over half a megabyte it does not belong on a stack.

    setParameter(), updateStepTiming() and the public fields are for any thread at any time; a chunk may then see a mix
    of old and new values. The rest is for the audio thread, or for prepare() while no audio runs.
*/
class DelayEngine
{
public:
    using Channel = delaycore::Channel;
    using FeedbackRing = delaycore::SampleRing;
    using FilterStage = delaycore::FilterStage;
    using LfoShape = delaycore::LfoShape;
    using ParameterIndex = delaycore::ParameterIndex;
    using ParameterInfo = delaycore::ParameterInfo;
    using RandomDrift = delaycore::RandomDrift;
    using enum delaycore::ParameterIndex;

    static constexpr int maxChunkSize = delaycore::maxChunkSize;
    static constexpr const auto& parameterInfoTable = delaycore::parameterInfoTable;

    /** Note lengths in quarter notes. Saved projects hold indices into this, so its order and values are fixed. */
    static constexpr std::array<double, 21> noteBeats { 0.125,   1.0 / 6, 0.1875, 0.25,    1.0 / 3, 0.375, 0.5,
                                                        2.0 / 3, 0.75,    1,      4.0 / 3, 1.5,     2,     8.0 / 3,
                                                        3,       4,       8,      12,      16,      24,    32 };

    static constexpr std::array<double, 4> loopBeats { 2, 4, 8, 16 };

    /** Ready to play at 44.1 kHz. */
    DelayEngine() noexcept;

    /** Empties the delay. The parameters, the LFO and the place in the sequence stay. */
    void prepare (float newSampleRate) noexcept;

    /** Limits the value to the parameter's range. An unknown index or a NaN changes nothing. */
    void setParameter (int index, float value) noexcept;

    /** Gives 0 for an unknown index. */
    static float clampToParameterRange (int index, float value) noexcept;

    /** Divides the loop among the segments; call it after changing stepOn or loopLengthIndex. */
    void updateStepTiming() noexcept;

    /** Prints the line that updateStepTiming() has left for standard output, if any. This locks, and may block. */
    void printDiagnostic() noexcept;

    /** Sets both channels' clocks for the next chunk, of 1 to maxChunkSize samples. */
    void updateControl (int numSamples) noexcept;

    /** These run the chunk that updateControl() was called for. Any input may share its memory with any output. */
    void processMono (const float* input, float* output, int numSamples) noexcept;
    void processStereo (const float* inputLeft, const float* inputRight, float* outputLeft, float* outputRight,
                        int numSamples) noexcept;

    /** These run a block of any length, with a control update before each chunk. */
    void processMonoChunked (const float* input, float* output, int numSamples) noexcept;
    void processStereoChunked (const float* inputLeft, const float* inputRight, float* outputLeft, float* outputRight,
                               int numSamples) noexcept;

    /** Picks the step for a chunk, moves past the chunk and returns the step's factor on the delay time. */
    float advanceSequencer (int numSamples) noexcept;

    /** The LFO's factors on the delay time. Only the left one advances the shared phase, so it is asked first. */
    float getLfoLeft (int numSamples) noexcept;
    float getLfoRight (int numSamples) noexcept;

    /** Written by the owner. */
    std::array<Relaxed<bool>, 2> stepOn { true, true };
    Relaxed<int> loopLengthIndex = 1;
    Relaxed<double> tempo = 120;

    /** For an owner that changes the step timing on the audio thread, and so calls printDiagnostic() from another. */
    Relaxed<bool> defersDiagnostic = false;

    /** The place in the loop, one turn being one loop, and its advance per sample. The owner keeps both with the host.
     */
    Relaxed<std::uint32_t> seqPhase = 0;
    Relaxed<std::uint32_t> seqPhaseIncrement = 0;

    /** Written by the engine alone. */
    std::array<Relaxed<float>, numParameters> params;
    Relaxed<double> totalStepBeats = 1;
    Relaxed<double> phaseIncPerBpm = 0;

    /** The lengths of the base, step 1 and step 2, their total, and each one's share of what the loop had left over. */
    std::array<Relaxed<float>, 5> stepBeats;

    /** The phases at which step 1 and step 2 begin. */
    std::array<Relaxed<std::uint32_t>, 2> stepBoundaries;

    /** The last chunk's step, 0 being the base, and its delay times. */
    Relaxed<int> currentStep = 0;
    Relaxed<float> delayMsLeft = initialDelayMs, delayMsRight = initialDelayMs;

private:
    struct MixGains
    {
        float dry, wet;
    };

    static constexpr float initialDelayMs = parameterInfoTable[BDELAY].defaultValue;
    static constexpr std::size_t left = 0, right = 1;
    static constexpr std::size_t inputGain = 0, outputGain = 1;

    float get (ParameterIndex index) const noexcept { return params[static_cast<std::size_t> (index)]; }
    bool isOn (ParameterIndex index) const noexcept { return get (index) > 0.5f; }
    bool isOff (ParameterIndex index) const noexcept { return get (index) < 0.5f; }
    double getNoteBeats (ParameterIndex index) const noexcept;
    double getPhaseIncPerBpm (double beats) const noexcept;

    void applyParameter (int index) noexcept;
    void updateFeedback() noexcept;
    void updateFilters() noexcept;
    void updateLfoRate() noexcept;
    void updateQuantise() noexcept;
    void updateCharacter() noexcept;
    void updateDriveCurve() noexcept;

    float getBaseDelayMs() const noexcept;
    float getLfoFactor (std::uint32_t phase, RandomDrift& drift, int numSamples) const noexcept;

    MixGains advanceGains() noexcept;
    delaycore::Chunk mixWithDry (std::size_t side, const delaycore::Chunk& input, const delaycore::Chunk& wet,
                                 MixGains gains, int numSamples) noexcept;

    delaycore::InterpolationTable interpolationTable;
    std::array<Channel, 2> channels { Channel (interpolationTable), Channel (interpolationTable) };
    Relaxed<float> sampleRate = Channel::defaultSampleRate;

    /** The last inverted pair of boundaries that has yet to be printed, the first in the upper half; or 0. */
    std::atomic<std::uint64_t> unreportedBoundaries = 0;

    std::array<Relaxed<float>, 3> stepFactor { 1.0f, 1.0f, 1.0f };
    Relaxed<float> glideCoefficient;
    float glidedDelayMs = initialDelayMs;

    std::uint32_t lfoPhase = 0;
    Relaxed<std::uint32_t> lfoIncrement, stereoPhaseOffset;

    /** How many levels the periodic shapes are stepped to, or 0 to leave them smooth. */
    Relaxed<float> lfoLevels;
    std::array<RandomDrift, 2> randomDrift;

    std::array<Relaxed<float>, 2> gainTarget { 1.0f, 1.0f };
    std::array<float, 2> gain {};

    std::array<delaycore::SampleRing, 2> dryRing;
    int dryDelay = 0;
};

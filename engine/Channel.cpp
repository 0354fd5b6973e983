#include "engine/Channel.h"

#include <algorithm>
#include <cmath>

namespace delaycore
{
namespace
{
constexpr float initialClockHz = 100000;
constexpr float smoothingRateHz = 5000;

constexpr float firstInputLowPassHz = 2700;
constexpr float secondInputLowPassHz = 3400;
constexpr float postLowPassHz = 3600;
constexpr float lowestHighPassHz = 20;

/** The poles of the decay band, as they lie at the reference rate. */
constexpr float decayBase = 0.995f;
constexpr float decayBandBase = 0.8125f;
constexpr float decayReferenceRate = 96000;

constexpr std::uint32_t noiseFeedbackMask = 0x46000001;

/** The range of signalLevel that the hiss and the leak follow. The leak alone has a floor, so it sounds in silence. */
constexpr float loudestFollowedLevel = 0.6f;
constexpr float quietestLeakLevel = 0.15f;

constexpr float fullLeakClockHz = 30000;
constexpr float leakFadeHz = 10000;

void designLowPass (FilterStage& stage, float frequency) noexcept
{
    stage.designResonant (FilterStage::resonantLowPass, frequency, 0);
}
} // namespace

Channel::Channel (InterpolationTable& tableToUse) noexcept : DelayLine (tableToUse)
{
    prepare (defaultSampleRate);
    setClockRate (initialClockHz);
}

void Channel::prepare (float newSampleRate) noexcept
{
    prepareLine (newSampleRate);

    feedbackSmoothed = feedbackTarget;
    lowPassSmoothed = lowPassTarget;
    lowPassQSmoothed = lowPassQTarget;
    highPassSmoothed = highPassTarget;
    smoothingCoefficient = std::min (1.0f, smoothingRateHz / sampleRate);

    auto& [firstLowPass, secondLowPass, decayBand] = inputStages;
    auto& [lowPass, postLowPass, highPass] = outputStages;

    designLowPass (firstLowPass, firstInputLowPassHz / sampleRate);
    designLowPass (secondLowPass, secondInputLowPassHz / sampleRate);
    designDecayFilter (decayBase, decayBand);
    designLowPass (postLowPass, postLowPassHz / sampleRate);
    lowPassTuning = highPassTuning = {};

    for (auto* stage : { &firstLowPass, &secondLowPass, &decayBand, &lowPass, &postLowPass })
        stage->clearState();

    feedbackRing = {};
    clipper.reset();
    noiseState = signalLevel = 0;
}

void Channel::designDecayFilter (float base, FilterStage& stage) noexcept
{
    const auto exponent = decayReferenceRate / sampleRate;
    decay = std::pow (base, exponent);

    const auto upperPole = std::pow (decayBandBase, exponent);
    const auto gain = 1 - upperPole;

    // At the lower rates a second zero takes off some of the top that the upper pole leaves.
    const auto isLowRate = sampleRate < 60000;
    const auto direct = isLowRate ? 0.89f * gain : gain;
    const auto delayed = isLowRate ? 0.11f * gain : 0.0f;

    stage.b0 = direct;
    stage.b1 = delayed - direct;
    stage.b2 = -delayed;
    stage.a1 = upperPole + decay;
    stage.a2 = -(upperPole * decay);
}

int Channel::process (const float* input, float* output, int numSamples) noexcept
{
    smoothSettings();
    followLoopLength();

    addFeedback (input, output, numSamples);
    limitBand (output, numSamples);
    addSignalNoise (output, numSamples);
    const auto numClocked = writeClocked (output, numSamples);

    for (const auto run : getNewest (numClocked))
        clipper.process (run);

    updateClockLeak();
    readClocked (output, numSamples);
    filterOutput (output, numSamples);
    feedbackRing.append (output, numSamples);

    return numClocked;
}

void Channel::smoothSettings() noexcept
{
    const auto approach = [this] (float& value, float target) { value += smoothingCoefficient * (target - value); };

    approach (feedbackSmoothed, feedbackTarget);
    approach (lowPassSmoothed, lowPassTarget);
    approach (lowPassQSmoothed, lowPassQTarget);
    approach (highPassSmoothed, highPassTarget);
}

void Channel::addFeedback (const float* input, float* output, int numSamples) const noexcept
{
    const auto& source = *feedbackSource.get();

    for (int i = 0; i < numSamples; ++i)
        output[i] = input[i] + feedbackSmoothed * source.peek (i);
}

void Channel::limitBand (float* samples, int numSamples) noexcept
{
    for (auto& stage : inputStages)
        stage.process (samples, samples, numSamples);
}

void Channel::addSignalNoise (float* samples, int numSamples) noexcept
{
    float energy = 0;

    for (int i = 0; i < numSamples; ++i)
        energy += samples[i] * samples[i];

    signalLevel = std::sqrt (std::sqrt (energy / static_cast<float> (numSamples)));

    const float level = noiseLevel, filter = noiseFilter;

    if (level <= 0)
        return;

    const auto amplitude =
        (9 / clockRate + 0.0004f) * std::min (loudestFollowedLevel, signalLevel) * level * (filter + 0.03f);

    // The register's top bit selects by index, as a branch on it would be mispredicted half the time.
    const float levels[] { -amplitude, amplitude };
    auto bits = noiseRegister;
    auto state = noiseState;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto topBit = bits >> 31;
        bits = (bits << 1) ^ (topBit * noiseFeedbackMask);
        samples[i] += state;
        state = state * (1 - filter) + levels[topBit];
    }

    noiseRegister = bits;
    noiseState = state;
}

void Channel::updateClockLeak() noexcept
{
    auto leak = std::clamp (signalLevel, quietestLeakLevel, loudestFollowedLevel);

    if (const auto excessHz = clockRate - fullLeakClockHz; excessHz > 0)
        leak = leak * std::max (0.0f, leakFadeHz - excessHz) * (1 / leakFadeHz);

    leak = leak * clockLeakAmount * 0.2f;
    clockLeak = { leak, -leak };
}

void Channel::filterOutput (float* samples, int numSamples) noexcept
{
    auto& [lowPass, postLowPass, highPass] = outputStages;

    retune (lowPass, FilterStage::resonantLowPass, lowPassTuning, { lowPassSmoothed, lowPassQSmoothed });
    lowPass.process (samples, samples, numSamples);

    if (postFilterOn)
        postLowPass.process (samples, samples, numSamples);

    if (highPassTarget >= lowestHighPassHz)
    {
        retune (highPass, FilterStage::resonantHighPass, highPassTuning, { highPassSmoothed, highPassQ });
        highPass.process (samples, samples, numSamples);
    }
}

void Channel::retune (FilterStage& stage, FilterStage::DesignType type, Tuning& current, Tuning wanted) const noexcept
{
    if (wanted == current)
        return;

    current = wanted;

    // The design has less and less room for resonance towards half the sample rate.
    const auto frequency = wanted.hz / sampleRate;
    const auto maxQ = std::max (0.0f, static_cast<float> (0.95 - 2 * frequency));
    stage.designResonant (type, frequency, std::min (maxQ, wanted.q));
}
} // namespace delaycore

/*
 * Runs a chunk through a coloured delay: feedback is mixed in, then come the input filters, hiss,
 * the write at the clock's rate, saturation of what was written, the read and the output filters.
 * The filtered output goes to the feedback ring, so a repeat is coloured again on its next pass.
 * processTogether() keeps one or two channels in step through these stages, and process() is the
 * same path with one job. Smoothed settings move towards their targets once per chunk, while
 * prepare() jumps to them.
 */
#include "engine/Channel.h"

#include "engine/FilterLanes.h"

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

// Bit 0 is set, so a shift that drops a one from the top puts a one back in, and a non-zero
// register can never run down to 0, where it would stay.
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
    // Comes first, as the designs below divide by the new sampleRate.
    prepareLine (newSampleRate);

    feedbackSmoothed = feedbackTarget;
    lowPassSmoothed = lowPassTarget;
    lowPassQSmoothed = lowPassQTarget;
    highPassSmoothed = highPassTarget;
    // Applied once per chunk, not per sample: about 0.113 of the gap at 44.1 kHz. Below 5 kHz the
    // cap of 1 prevents overshoot.
    smoothingCoefficient = std::min (1.0f, smoothingRateHz / sampleRate);

    auto& [firstLowPass, secondLowPass, decayBand] = inputStages;
    designLowPass (firstLowPass, firstInputLowPassHz / sampleRate);
    designLowPass (secondLowPass, secondInputLowPassHz / sampleRate);
    designDecayFilter (decayBase, decayBand);
    designLowPass (postLowPass, postLowPassHz / sampleRate);
    // Tunings are compared in Hz, so without this an unchanged setting would keep a design made
    // for the old rate.
    lowPass.tuning = highPass.tuning = {};

    for (auto* stage : { &firstLowPass, &secondLowPass, &decayBand, &lowPass.filter, &postLowPass })
        stage->clearState();

    feedbackRing = {};
    clipper.reset();
    noiseState = signalLevel = 0;
}

void Channel::designDecayFilter (float base, FilterStage& stage) noexcept
{
    // Raising a pole to this power keeps its decay per second: at 48 kHz the exponent is 2, and
    // 0.995 becomes 0.990025.
    const auto exponent = decayReferenceRate / sampleRate;
    decay = std::pow (base, exponent);

    const auto upperPole = std::pow (decayBandBase, exponent);
    const auto gain = 1 - upperPole;

    // At the lower rates a second zero takes off some of the top that the upper pole leaves.
    const auto isLowRate = sampleRate < 60000;
    const auto direct = isLowRate ? 0.89f * gain : gain;
    const auto delayed = isLowRate ? 0.11f * gain : 0.0f;

    // The numerator is (1 - z^-1)(direct + delayed z^-1), which blocks DC. The signs of a1 and a2
    // are those of feedback terms that are added, not subtracted.
    stage.b0 = direct;
    stage.b1 = delayed - direct;
    stage.b2 = -delayed;
    stage.a1 = upperPole + decay;
    stage.a2 = -(upperPole * decay);
}

int Channel::process (const float* input, float* output, int numSamples) noexcept
{
    Job job { *this };
    copyChunk (input, job.samples.data(), numSamples);
    processTogether ({ &job, 1 }, numSamples);
    copyChunk (job.samples.data(), output, numSamples);
    return job.numClocked;
}

void Channel::processTogether (std::span<Job> jobs, int numSamples, Noise noise) noexcept
{
    // Most stages are one long chain of dependent sums. With both channels at the same stage, the two chains overlap.
    auto& first = jobs.front();
    // With a single job both references name it, so the lanes get the same chunk and stages twice.
    // The span must not be empty.
    auto& last = jobs.back();

    for (auto& job : jobs)
    {
        job.channel.smoothSettings();
        job.channel.followLoopLength();
    }

    addFeedback (jobs, numSamples);
    filterInput (first, last, numSamples);

    for (auto& job : jobs)
    {
        // The first channel has already drawn its noise by the time the second gets here, so this
        // loop must not be split in two.
        if (noise == Noise::continued)
            job.channel.noiseRegister = first.channel.noiseRegister;

        job.channel.addSignalNoise (job.samples.data(), numSamples);
    }

    for (auto& job : jobs)
        job.numClocked = job.channel.writeClocked (job.samples.data(), numSamples);

    for (auto& job : jobs)
        job.channel.clipNewest (job.numClocked);

    for (auto& job : jobs)
    {
        job.channel.updateClockLeak();
        job.channel.readClocked (job.samples.data(), numSamples);
    }

    filterOutput (first, last, numSamples);

    for (auto& job : jobs)
        job.channel.feedbackRing.append (job.samples, numSamples);
}

void Channel::smoothSettings() noexcept
{
    const auto approach = [this] (float& value, float target) { value += smoothingCoefficient * (target - value); };

    approach (feedbackSmoothed, feedbackTarget);
    approach (lowPassSmoothed, lowPassTarget);
    approach (lowPassQSmoothed, lowPassQTarget);
    approach (highPassSmoothed, highPassTarget);
}

void Channel::addFeedback (std::span<Job> jobs, int numSamples) noexcept
{
    const SampleRing* previousRing = nullptr;

    for (auto& job : jobs)
    {
        // The ring of a channel that comes earlier counts as having taken this chunk already.
        const SampleRing* source = job.channel.feedbackSource;
        // In fact neither ring has taken this chunk yet, so the age is cut by numSamples to reach
        // the samples that running the channels in turn would read.
        const auto age = SampleRing::size - (source == previousRing ? numSamples : 0);

        job.samples = job.samples + source->read (age) * job.channel.feedbackSmoothed;
        previousRing = &job.channel.feedbackRing;
    }
}

void Channel::filterInput (Job& first, Job& last, int numSamples) noexcept
{
    FilterLanes lanes (first.samples, last.samples, numSamples);

    for (std::size_t i = 0; i < first.channel.inputStages.size(); ++i)
        lanes.run (first.channel.inputStages[i], last.channel.inputStages[i]);

    lanes.writeBack();
}

void Channel::addSignalNoise (float* samples, int numSamples) noexcept
{
    float energy = 0;

    for (int i = 0; i < numSamples; ++i)
        energy += samples[i] * samples[i];

    // The fourth root of the mean square: a steady 0.25 gives 0.5. An empty chunk would divide 0
    // by 0. The level is set before the early return because updateClockLeak() needs it with the
    // hiss off too.
    signalLevel = std::sqrt (std::sqrt (energy / static_cast<float> (numSamples)));

    const float level = noiseLevel, filter = noiseFilter;

    if (level <= 0)
        return;

    // A slower clock means more hiss: the first factor is 0.00049 at 100 kHz and 0.0014 at 9 kHz.
    // The last one roughly offsets the one-pole below, whose gain at DC is 1 / filter.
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

void Channel::clipNewest (int numClocked) noexcept
{
    for (const auto run : getNewest (numClocked))
        if (! run.empty())
            clipper.process (run);
}

void Channel::updateClockLeak() noexcept
{
    auto leak = std::clamp (signalLevel, quietestLeakLevel, loudestFollowedLevel);

    // Full leak up to 30 kHz, half of it at 35 kHz, none from 40 kHz.
    if (const auto excessHz = clockRate - fullLeakClockHz; excessHz > 0)
        leak = leak * std::max (0.0f, leakFadeHz - excessHz) * (1 / leakFadeHz);

    leak = leak * clockLeakAmount * 0.2f;
    clockLeak = { leak, -leak };
}

void Channel::filterOutput (Job& first, Job& last, int numSamples) noexcept
{
    auto& a = first.channel;
    auto& b = last.channel;
    // Tests the target, not the smoothed value, so the high-pass switches at once.
    const auto highPassOn = a.highPassTarget >= lowestHighPassHz;

    for (auto* channel : { &a, &b })
    {
        channel->retune (channel->lowPass, { channel->lowPassSmoothed, channel->lowPassQSmoothed });

        if (highPassOn)
            channel->retune (channel->highPass, { channel->highPassSmoothed, channel->highPassQ });
    }

    FilterLanes lanes (first.samples, last.samples, numSamples);
    lanes.run (a.lowPass.filter, b.lowPass.filter);

    if (a.postFilterOn)
        lanes.run (a.postLowPass, b.postLowPass);

    if (highPassOn)
        lanes.run (a.highPass.filter, b.highPass.filter);

    lanes.writeBack();
}

void Channel::retune (ResonantStage& stage, Tuning wanted) const noexcept
{
    if (wanted == stage.tuning)
        return;

    stage.tuning = wanted;

    // The design has less and less room for resonance towards half the sample rate.
    const auto frequency = wanted.hz / sampleRate;
    // At 44.1 kHz a 10 kHz cutoff allows a q of about 0.496; from 0.475 of the sample rate none is
    // left.
    const auto maxQ = std::max (0.0f, static_cast<float> (0.95 - 2 * frequency));
    stage.filter.designResonant (stage.type, frequency, std::min (maxQ, wanted.q));
}
} // namespace delaycore

/*
 * Turns parameters into the values that the channels, the sequencer and the LFO run on.
 * setParameter() limits and stores a value, then applyParameter() recomputes what depends on it.
 * The updates for feedback, filters and character read their inputs back from params, so
 * parameters that share a result can arrive in any order. prepare() applies the whole set again
 * once the channels are prepared, because the LFO increment and the drift smoothing depend on the
 * sample rate.
 */
#include "engine/DelayEngine.h"

#include <algorithm>
#include <cmath>

using delaycore::fullTurn;
using delaycore::truncateToPhase;

namespace
{
/** Wider than any host's range, and narrow enough for the rings to hold a chunk and the dry delay. */
constexpr float minSampleRate = 1000;
constexpr float maxSampleRate = 3072000;

constexpr float openLowPassHz = 20000;
// Must stay below the 20 Hz under which Channel takes the high-pass out of the path.
constexpr float bypassedHighPassHz = 16;
constexpr float maxResonance = 0.95f;
constexpr std::uint32_t driftsPerLfoPeriod = 5;

bool isParameter (int index) noexcept
{
    return index >= 0 && index < DelayEngine::numParameters;
}

float square (float value) noexcept
{
    return value * value;
}

/** Exactly double per 6 dB, a hair off the true decibel, which the levels of saved projects rely on. */
float decibelsToGain (float decibels) noexcept
{
    return std::pow (2.0f, decibels / 6);
}

// Pitch up means a shorter delay: 12 semitones give 0.5, and -12 give 2.
float semitonesToDelayFactor (float semitones) noexcept
{
    return std::pow (2.0f, -semitones / 12);
}

// Falls with the cube of what is left to 1: a glide of 0 gives 0.100005, 0.5 gives 0.012505 and 1
// gives 0.000005, so even the longest glide still moves.
float glideToCoefficient (float glide) noexcept
{
    return square (1 - glide) * (1 - glide) * 0.1f + 0.000005f;
}
} // namespace

DelayEngine::DelayEngine() noexcept
{
    seqPhaseIncrement = truncateToPhase (tempo * getPhaseIncPerBpm (totalStepBeats));
    // Stored directly, as prepare() then applies them all.
    std::ranges::transform (parameterInfoTable, params.begin(), &ParameterInfo::defaultValue);
    prepare (Channel::defaultSampleRate);
}

void DelayEngine::prepare (float newSampleRate) noexcept
{
    // A NaN fails the comparison and so becomes the minimum rate.
    const auto rate = newSampleRate > minSampleRate ? std::min (newSampleRate, maxSampleRate) : minSampleRate;
    sampleRate = rate;

    // The dry signal waits about as long as the resampling and the filters hold up the wet one.
    dryDelay = static_cast<int> (2 * rate / 44100 + 16);
    dryRing = {};
    gain = { gainTarget[inputGain], gainTarget[outputGain] };

    for (auto& channel : channels)
        channel.prepare (rate);

    // The values are not stored again, which could undo a change that another thread is making.
    for (int index = 0; index < numParameters; ++index)
        applyParameter (index);
}

float DelayEngine::clampToParameterRange (int index, float value) noexcept
{
    if (! isParameter (index))
        return 0;

    const auto& info = parameterInfoTable[static_cast<std::size_t> (index)];
    // A NaN fails both comparisons and comes out as the maximum, which is why setParameter() turns
    // it away first.
    return info.minimum > value ? info.minimum : std::min (info.maximum, value);
}

void DelayEngine::setParameter (int index, float value) noexcept
{
    if (! isParameter (index) || std::isnan (value))
        return;

    // Stored before it is applied, since the updates read params.
    params[static_cast<std::size_t> (index)] = clampToParameterRange (index, value);
    applyParameter (index);
}

void DelayEngine::applyParameter (int index) noexcept
{
    switch (index)
    {
        case BFB:
        case BPING:
            updateFeedback();
            break;

        case BLGLIDE:
            glideCoefficient = glideToCoefficient (get (BLGLIDE));
            break;

        case BSHORT:
            for (auto& channel : channels)
                channel.setLoopLength (isOn (BSHORT) ? Channel::shortLoop : Channel::longLoop);
            break;

        case BFLTON:
        case BCUTOFF:
        case BQ:
        case BHP:
        case BHPQ:
            updateFilters();
            break;

        case BF4:
            for (auto& channel : channels)
                channel.postFilterOn = isOn (BF4);
            break;

        case BST1DIV:
        case BST2DIV:
        case BRXDIV:
        case BRXAUTO:
        case BHALF:
            updateStepTiming();
            break;

        case BSTEP1:
            stepFactor[1] = semitonesToDelayFactor (get (BSTEP1));
            break;

        case BSTEP2:
            stepFactor[2] = semitonesToDelayFactor (get (BSTEP2));
            break;

        case BLFORATE:
            updateLfoRate();
            break;

        case BLFOSPREAD:
            stereoPhaseOffset = truncateToPhase (get (BLFOSPREAD) * fullTurn / 360);
            break;

        case BLQUANT:
            updateQuantise();
            break;

        case BPRE:
            gainTarget[inputGain] = decibelsToGain (get (BPRE));
            break;

        case BPOST:
            gainTarget[outputGain] = decibelsToGain (get (BPOST));
            break;

        case BARTIFACTS:
        case BDRIVE:
        case BNOISE:
        case BNSFLT:
        case BCLKAD:
        case BADCLK:
            updateCharacter();
            updateDriveCurve();
            break;

        // For the remaining parameters nothing is derived here, and the stored value is the whole
        // effect.
        default:
            break;
    }
}

void DelayEngine::updateFeedback() noexcept
{
    const auto pingPong = isOn (BPING);

    // In ping-pong the right channel always answers the left, so the feedback applies once per pair of repeats.
    channels[left].feedbackTarget = get (BFB);
    channels[right].feedbackTarget = pingPong ? 1.0f : get (BFB);
    // The sources point into this object's own channels. In ping-pong the right one reads the left
    // one's ring; when the left is the first job, this is the case for which addFeedback()
    // shortens the age.
    channels[left].feedbackSource = &channels[pingPong ? right : left].feedbackRing;
    channels[right].feedbackSource = &channels[pingPong ? left : right].feedbackRing;
}

void DelayEngine::updateFilters() noexcept
{
    // Off is not a bypass for the low-pass, which still runs, open to 20 kHz and without
    // resonance. Only the high-pass drops out.
    const auto off = isOff (BFLTON);

    for (auto& channel : channels)
    {
        channel.lowPassTarget = off ? openLowPassHz : get (BCUTOFF);
        channel.lowPassQTarget = off ? 0.0f : get (BQ) * maxResonance;
        channel.highPassTarget = off ? bypassedHighPassHz : get (BHP);
        channel.highPassQ = off ? 0.0f : get (BHPQ) * maxResonance;
    }
}

void DelayEngine::updateLfoRate() noexcept
{
    const auto increment = truncateToPhase (get (BLFORATE) * fullTurn / sampleRate);
    lfoIncrement = increment;

    for (auto& drift : randomDrift)
        drift.step = driftsPerLfoPeriod * increment;
}

void DelayEngine::updateQuantise() noexcept
{
    const auto amount = get (BLQUANT);
    const auto settlingSeconds = square (1 - amount) * 0.125f + 0.00001f;

    // Falls from about 258 levels just above an amount of 0.01 to about 17 at 0.5 and 1.06 at 1.
    lfoLevels = amount > 0.01f ? std::pow (258.0f, 1.01f - amount) : 0.0f;

    // Applied once per sample, this coefficient leaves a tenth of the gap after settlingSeconds,
    // which runs from about 0.125 at an amount of 0 to 0.00001 at 1.
    for (auto& drift : randomDrift)
        drift.smoothing = amount == 1 ? 1.0f : 1 - std::pow (0.1f, 1 / (settlingSeconds * sampleRate));
}

void DelayEngine::updateCharacter() noexcept
{
    const auto amountOf = [this] (ParameterIndex index) { return isOn (BARTIFACTS) ? get (index) : 0.0f; };

    for (auto& channel : channels)
    {
        // The two gains sum to 1: both 0.5 at an amount of 0, then 1 and 0 at an amount of 1.
        channel.clockModGain = { 0.5f + amountOf (BADCLK) * 0.5f, 0.5f - amountOf (BADCLK) * 0.5f };
        channel.clockLeakAmount = square (amountOf (BCLKAD));
        channel.noiseLevel = square (amountOf (BNOISE)) * 100;
        // Read whether or not BARTIFACTS is on, as a noise level of 0 already skips the hiss. The
        // offset keeps the coefficient above 0, so the noise filter always leaks.
        channel.noiseFilter = square (get (BNSFLT)) * 0.98f + 0.02f;
    }
}

void DelayEngine::updateDriveCurve() noexcept
{
    for (auto& channel : channels)
        channel.clipper.setDrive (isOff (BARTIFACTS) ? 0.0f : get (BDRIVE));
}

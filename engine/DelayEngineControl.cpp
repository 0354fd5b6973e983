/*
 * Turns the delay, tempo, step and LFO settings into a clock rate for each channel, once per chunk
 * of audio. updateControl() scales the base delay by the sequencer's current step, folds the
 * result by octaves into range, glides towards it and then applies each side's LFO factor.
 * updateStepTiming() prepares the boundaries that the sequencer compares its phase with. Phases
 * are unsigned 32-bit fractions of a turn, so an overflow simply begins the next turn.
 */
#include "engine/DelayEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using delaycore::fullTurn;
using delaycore::truncateToPhase;

namespace
{
constexpr float minDelayMs = DelayEngine::parameterInfoTable[DelayEngine::BDELAY].minimum;
constexpr float maxDelayMs = DelayEngine::parameterInfoTable[DelayEngine::BDELAY].maximum;

/** Between these every note lasts a finite time above zero, which octaves can bring into range. */
constexpr double minTempo = 1;
constexpr double maxTempo = 1.0e30;

constexpr float leastGlide = 0.001f;

/** How far the LFO moves the delay time at full depth, from trough to peak. */
constexpr float periodicSwing = 0.12f;
constexpr float randomSwing = 0.4f;

// Moves by whole octaves, so the pitch keeps its note: 20 ms becomes 40, then 80. The range is
// wider than an octave, so neither loop can overshoot the other's limit. The argument must be
// finite and above zero, because doubling 0 or halving infinity would never end.
float foldIntoRange (float delayMs) noexcept
{
    while (delayMs < minDelayMs)
        delayMs += delayMs;

    while (delayMs > maxDelayMs)
        delayMs *= 0.5f;

    return delayMs;
}

/** Between 0 and 1. */
float getWaveLevel (DelayEngine::LfoShape shape, std::uint32_t phase) noexcept
{
    const auto halfTurns = static_cast<float> (phase) * static_cast<float> (2 / fullTurn);

    switch (shape)
    {
        case DelayEngine::LfoShape::triangle:
            return halfTurns > 1 ? 2 - halfTurns : halfTurns;
        case DelayEngine::LfoShape::sawtooth:
            return halfTurns * 0.5f;
        default:
            return std::sin (static_cast<float> (halfTurns * std::numbers::pi)) * 0.5f + 0.5f;
    }
}

/** Returns the delay time that the channel was given. */
float setDelay (DelayEngine::Channel& channel, float wantedMs) noexcept
{
    const auto delayMs = std::clamp (wantedMs, minDelayMs, maxDelayMs);
    // The rate is worked out for the long loop: 400 ms needs 40960 Hz. At the same clock, a loop
    // of 1024 samples lasts a sixteenth of that, 25 ms.
    channel.setClockRate (DelayEngine::Channel::longLoop / delayMs * 1000);
    return delayMs;
}
} // namespace

double DelayEngine::getNoteBeats (ParameterIndex index) const noexcept
{
    return noteBeats[std::min (static_cast<std::size_t> (get (index)), noteBeats.size() - 1)];
}

double DelayEngine::getPhaseIncPerBpm (double beats) const noexcept
{
    // Times a tempo, this is the phase step per audio sample: at 48 kHz and 120 bpm, 4 beats fill
    // the turn in 96000 samples.
    return fullTurn / (beats * 60 * sampleRate);
}

void DelayEngine::updateStepTiming() noexcept
{
    const bool firstOn = stepOn[0], secondOn = stepOn[1];
    const auto loop = static_cast<float> (loopBeats[static_cast<std::size_t> (loopLengthIndex)]);

    auto base = static_cast<float> (getNoteBeats (BRXDIV));
    auto first = firstOn ? static_cast<float> (getNoteBeats (BST1DIV)) : 0.0f;
    auto second = secondOn ? static_cast<float> (getNoteBeats (BST2DIV)) : 0.0f;

    // Segments that fall short of the loop share the rest; longer ones stretch the loop.
    const auto share = std::max (0.0f, loop - (first + base + second)) / static_cast<float> (1 + firstOn + secondOn);
    base += share;
    first += firstOn ? share : 0.0f;
    second += secondOn ? share : 0.0f;

    const auto total = first + base + second;
    stepBeats = { base, first, second, total, share };
    totalStepBeats = total;
    phaseIncPerBpm = getPhaseIncPerBpm (total);

    const auto phasePerBeat = static_cast<float> (fullTurn) / total;
    const auto firstStart = truncateToPhase (phasePerBeat * base);
    // In a 4-beat loop with 1 beat each for base and step 1, and step 2 off, the share is 1. Both
    // segments then last 2 beats, and two half turns add up to 0.
    auto secondStart = firstStart + truncateToPhase (phasePerBeat * first);

    // Without step 2, step 1 ends on the full turn, which wraps.
    if (secondStart < firstStart)
    {
        // One 64-bit value keeps the two boundaries together as a pair. firstStart is above zero
        // here, so the pair cannot be confused with 0, which stands for nothing to print.
        unreportedBoundaries = std::uint64_t { firstStart } << 32 | secondStart;
        secondStart = UINT32_MAX;
    }

    stepBoundaries = { firstStart, secondStart };

    if (! defersDiagnostic)
        printDiagnostic();
}

void DelayEngine::printDiagnostic() noexcept
{
    if (const auto pair = unreportedBoundaries.exchange (0); pair != 0)
        std::printf ("special case: 0x%08X 0x%08X\n", static_cast<unsigned> (pair >> 32), static_cast<unsigned> (pair));
}

float DelayEngine::advanceSequencer (int numSamples) noexcept
{
    const auto anyStepOn = stepOn[0] || stepOn[1];
    auto step = anyStepOn ? 2 : 0;

    if (anyStepOn && isOn (BSQMODE))
    {
        const std::uint32_t phase = seqPhase;

        // Beyond the second boundary the step stays 2. The phase is tested before it advances, so
        // a chunk plays the step in which it begins.
        if (phase <= stepBoundaries[1])
            step = phase >= stepBoundaries[0] ? 1 : 0;

        seqPhase = phase + static_cast<std::uint32_t> (numSamples) * seqPhaseIncrement;
    }

    currentStep = step;
    return stepFactor[static_cast<std::size_t> (step)];
}

float DelayEngine::getBaseDelayMs() const noexcept
{
    if (! isOn (BCKSYNC))
        return get (BDELAY);

    const double bpm = tempo;
    // A tempo that is not a number fails this comparison and becomes minTempo.
    const auto beatMs = static_cast<float> (60000 / (bpm > minTempo ? std::min (bpm, maxTempo) : minTempo));
    return foldIntoRange (static_cast<float> (beatMs * getNoteBeats (BCKDIV)));
}

void DelayEngine::updateControl (int numSamples) noexcept
{
    const auto targetMs = foldIntoRange (getBaseDelayMs() * advanceSequencer (numSamples));

    // Each call covers the same fraction of the remaining distance. The LFO comes after the glide,
    // which would otherwise smooth the modulation away.
    if (get (BLGLIDE) > leastGlide)
        glidedDelayMs += (targetMs - glidedDelayMs) * glideCoefficient;
    else
        glidedDelayMs = targetMs;

    randomDrift[right].follow (randomDrift[left], stereoPhaseOffset);
    // The left call advances the lfoPhase that both sides share, so it has to come before the
    // right one.
    delayMsLeft = setDelay (channels[left], getLfoLeft (numSamples) * glidedDelayMs);
    delayMsRight = setDelay (channels[right], getLfoRight (numSamples) * glidedDelayMs);
}

float DelayEngine::getLfoLeft (int numSamples) noexcept
{
    lfoPhase += static_cast<std::uint32_t> (numSamples) * lfoIncrement;
    return getLfoFactor (lfoPhase, randomDrift[left], numSamples);
}

float DelayEngine::getLfoRight (int numSamples) noexcept
{
    return getLfoFactor (lfoPhase + stereoPhaseOffset, randomDrift[right], numSamples);
}

float DelayEngine::getLfoFactor (std::uint32_t phase, RandomDrift& drift, int numSamples) const noexcept
{
    if (isOff (BMODULATION))
        return 1;

    const auto shape = static_cast<LfoShape> (static_cast<int> (get (BLFOSHAPE)));

    if (shape == LfoShape::random)
        return (drift.next (numSamples) - 0.5f) * get (BLFOMOD) * randomSwing + 1;

    auto level = getWaveLevel (shape, phase);

    // With 4 levels, 0.6 drops to 0.5, and only a level of exactly 1 reaches the top.
    if (const float numLevels = lfoLevels; numLevels > 0)
        level = std::floor (numLevels * level) / numLevels;

    return (level - 0.5f) * get (BLFOMOD) * periodicSwing + 1;
}

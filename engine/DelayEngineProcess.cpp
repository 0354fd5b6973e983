/*
 * Runs audio through the channels in chunks and mixes the result with a delayed dry signal. The
 * chunked methods split a block of any length, and call updateControl() before each chunk so that
 * the clocks are set when the audio arrives. Inputs are copied before any output is written, and
 * the copies feed both the channels and the dry rings. Channel jobs are filtered in place: their
 * samples hold the send before processTogether() and the wet signal after it.
 */
#include "engine/DelayEngine.h"

#include "engine/Float4.h"

#include <algorithm>

using delaycore::Chunk;
using delaycore::copyChunk;
using delaycore::Float4;

namespace
{
// The step is taken once per chunk, so after 128 chunks a gain has covered about 63% of the way to
// its target.
constexpr float gainSmoothing = 1.0f / 128;

/** 180 dB over full scale: beyond any real signal, yet no gain or square on the way can overflow from it. */
constexpr float maxInput = 1.0e9f;

/** A copy that the outputs cannot overwrite, and that holds nothing a filter could not recover from. */
Chunk takeInput (const float* input, int numSamples) noexcept
{
    Chunk chunk {};
    copyChunk (input, chunk.data(), numSamples);

    for (std::size_t i = 0; i < chunk.size(); i += 4)
        Float4::load (&chunk[i]).finiteOrZero().clamped (-maxInput, maxInput).store (&chunk[i]);

    return chunk;
}
} // namespace

DelayEngine::MixGains DelayEngine::advanceGains() noexcept
{
    for (const auto which : { inputGain, outputGain })
        gain[which] += (gainTarget[which] - gain[which]) * gainSmoothing;

    // Both curves bulge, to 0.75 in the middle, so that the sum of unrelated signals keeps about its loudness.
    const auto mix = get (BMIX);
    const auto bulge = (1 - mix) * mix;
    // A mix of 0.25 gives a bulge of 0.1875, hence 0.9375 dry and 0.4375 wet. The input gain is
    // not part of the result; callers read it from gain after this call has moved it.
    return { (bulge + (1 - mix)) * gain[outputGain], (bulge + mix) * gain[outputGain] };
}

// Reading before appending takes the dry signal from what the ring held before this chunk. The
// input comes without the input gain, which therefore acts on the wet path alone.
Chunk DelayEngine::mixWithDry (std::size_t side, const Chunk& input, const Chunk& wet, MixGains gains,
                               int numSamples) noexcept
{
    const auto dry = dryRing[side].read (dryDelay);
    dryRing[side].append (input, numSamples);
    return dry * gains.dry + wet * gains.wet;
}

void DelayEngine::processMono (const float* input, float* output, int numSamples) noexcept
{
    const auto gains = advanceGains();
    const auto dry = takeInput (input, numSamples);
    const auto send = dry * gain[inputGain];
    const auto useBoth = isOn (BSTEREO);

    Channel::Job jobs[] { { channels[left], send }, { channels[right], send } };
    Channel::processTogether ({ jobs, useBoth ? 2u : 1u }, numSamples, Channel::Noise::continued);

    if (! useBoth)
    {
        // The right channel did not run, so it takes over the register that the left one has
        // advanced.
        channels[right].noiseRegister = channels[left].noiseRegister;

        // Ping-pong feeds on the idle ring. Left standing, it would supply the same chunk for ever, as a whine.
        if (isOn (BPING))
            channels[right].feedbackRing.append ({}, numSamples);
    }

    const auto wet = useBoth ? (jobs[left].samples + jobs[right].samples) * 0.5f : jobs[left].samples;
    copyChunk (mixWithDry (left, dry, wet, gains, numSamples).data(), output, numSamples);
}

void DelayEngine::processStereo (const float* inputLeft, const float* inputRight, float* outputLeft, float* outputRight,
                                 int numSamples) noexcept
{
    const auto gains = advanceGains();
    const auto dryLeft = takeInput (inputLeft, numSamples);
    const auto dryRight = takeInput (inputRight, numSamples);
    const auto pingPong = isOn (BPING);
    // Ping-pong overrides stereo. It sends the sum of both inputs to the left channel and silence
    // to the right one. With both switches off, the left channel alone runs on that sum, and its
    // wet signal goes to both outputs, while the dry signal stays stereo in every mode.
    const auto keepApart = isOn (BSTEREO) && ! pingPong;
    const auto useBoth = keepApart || pingPong;

    Channel::Job jobs[] { { channels[left], (keepApart ? dryLeft : (dryLeft + dryRight) * 0.5f) * gain[inputGain] },
                          { channels[right], keepApart ? dryRight * gain[inputGain] : Chunk {} } };
    Channel::processTogether ({ jobs, useBoth ? 2u : 1u }, numSamples);

    const auto& wetLeft = jobs[left].samples;
    const auto& wetRight = jobs[useBoth ? right : left].samples;
    copyChunk (mixWithDry (left, dryLeft, wetLeft, gains, numSamples).data(), outputLeft, numSamples);
    copyChunk (mixWithDry (right, dryRight, wetRight, gains, numSamples).data(), outputRight, numSamples);
}

void DelayEngine::processMonoChunked (const float* input, float* output, int numSamples) noexcept
{
    for (int start = 0; start < numSamples; start += maxChunkSize)
    {
        const auto size = std::min (maxChunkSize, numSamples - start);
        updateControl (size);
        processMono (input + start, output + start, size);
    }
}

void DelayEngine::processStereoChunked (const float* inputLeft, const float* inputRight, float* outputLeft,
                                        float* outputRight, int numSamples) noexcept
{
    for (int start = 0; start < numSamples; start += maxChunkSize)
    {
        const auto size = std::min (maxChunkSize, numSamples - start);
        updateControl (size);
        processStereo (inputLeft + start, inputRight + start, outputLeft + start, outputRight + start, size);
    }
}

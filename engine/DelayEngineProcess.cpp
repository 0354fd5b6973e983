#include "engine/DelayEngine.h"

#include <algorithm>
#include <cmath>

using delaycore::Chunk;

namespace
{
constexpr float gainSmoothing = 1.0f / 128;

/** 180 dB over full scale: beyond any real signal, yet no gain or square on the way can overflow from it. */
constexpr float maxInput = 1.0e9f;

/** A copy that the outputs cannot overwrite, and that holds nothing a filter could not recover from. */
Chunk takeInput (const float* input, int numSamples) noexcept
{
    Chunk chunk {};

    std::transform (input, input + numSamples, chunk.begin(),
                    [] (float sample)
                    { return std::isfinite (sample) ? std::clamp (sample, -maxInput, maxInput) : 0.0f; });

    return chunk;
}

Chunk scaled (Chunk chunk, float gain) noexcept
{
    for (auto& sample : chunk)
        sample *= gain;

    return chunk;
}

Chunk sum (Chunk a, const Chunk& b) noexcept
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];

    return a;
}

Chunk runChannel (DelayEngine::Channel& channel, Chunk chunk, int numSamples) noexcept
{
    channel.process (chunk.data(), chunk.data(), numSamples);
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
    return { (bulge + (1 - mix)) * gain[outputGain], (bulge + mix) * gain[outputGain] };
}

void DelayEngine::mixOutput (std::size_t side, const float* input, const float* wet, MixGains gains, float* output,
                             int numSamples) noexcept
{
    auto& ring = dryRing[side];
    auto writePosition = dryRingIndex;
    auto readPosition = static_cast<std::uint8_t> (dryRingIndex - dryDelay);

    for (int i = 0; i < numSamples; ++i)
    {
        ring[writePosition++] = input[i];
        output[i] = gains.dry * ring[readPosition++] + gains.wet * wet[i];
    }
}

void DelayEngine::processMono (const float* input, float* output, int numSamples) noexcept
{
    const auto gains = advanceGains();
    const auto dry = takeInput (input, numSamples);
    const auto send = scaled (dry, gain[inputGain]);

    auto wet = runChannel (channels[left], send, numSamples);
    channels[right].noiseRegister = channels[left].noiseRegister;

    if (isOn (BSTEREO))
    {
        wet = scaled (sum (wet, runChannel (channels[right], send, numSamples)), 0.5f);
    }
    else if (isOn (BPING))
    {
        // The left channel feeds on this ring. Left standing, it would supply the same chunk for ever, as a whine.
        channels[right].feedbackRing.append (Chunk {}.data(), numSamples);
    }

    mixOutput (left, dry.data(), wet.data(), gains, output, numSamples);
    dryRingIndex = static_cast<std::uint8_t> (dryRingIndex + numSamples);
}

void DelayEngine::processStereo (const float* inputLeft, const float* inputRight, float* outputLeft, float* outputRight,
                                 int numSamples) noexcept
{
    const auto gains = advanceGains();
    const auto dryLeft = takeInput (inputLeft, numSamples);
    const auto dryRight = takeInput (inputRight, numSamples);
    Chunk wetLeft, wetRight;

    if (const auto pingPong = isOn (BPING); pingPong || ! isOn (BSTEREO))
    {
        wetLeft = runChannel (channels[left], scaled (sum (dryLeft, dryRight), gain[inputGain] * 0.5f), numSamples);
        wetRight = pingPong ? runChannel (channels[right], {}, numSamples) : wetLeft;
    }
    else
    {
        wetLeft = runChannel (channels[left], scaled (dryLeft, gain[inputGain]), numSamples);
        wetRight = runChannel (channels[right], scaled (dryRight, gain[inputGain]), numSamples);
    }

    mixOutput (left, dryLeft.data(), wetLeft.data(), gains, outputLeft, numSamples);
    mixOutput (right, dryRight.data(), wetRight.data(), gains, outputRight, numSamples);
    dryRingIndex = static_cast<std::uint8_t> (dryRingIndex + numSamples);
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

#include "processor/product/VelmorisDrovanelAudioProcessor.h"

#include <cmath>

namespace
{
constexpr double minTempoBpm = 1.0;
constexpr double assumedTempoBpm = 120.0;

void measurePeaks (const juce::AudioBuffer<float>& buffer, XLVAudioProcessorBase::Peaks& peaks)
{
    const auto numChannels = buffer.getNumChannels();
    const auto getPeak = [&] (int channel) { return buffer.getMagnitude (channel, 0, buffer.getNumSamples()); };

    peaks[0] = numChannels > 0 ? getPeak (0) : 0.0f;
    peaks[1] = numChannels == 2 ? getPeak (1) : 0.0f;
}
} // namespace

void VelmorisDrovanelAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    XLVAudioProcessorBase::prepareToPlay (sampleRate, maximumBlockSize);
    engine.prepare (static_cast<float> (sampleRate));
}

void VelmorisDrovanelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    measurePeaks (buffer, inputPeak);

    if (bypassed)
    {
        passInputThrough (buffer);
    }
    else
    {
        followHost();

        if (getTotalNumInputChannels() == 0 || getTotalNumOutputChannels() == 0 || buffer.getNumChannels() == 0)
            return;

        runEngine (buffer);
    }

    measurePeaks (buffer, outputPeak);
}

void VelmorisDrovanelAudioProcessor::followHost()
{
    const auto* host = getPlayHead();

    if (host == nullptr)
        return;

    if (const auto position = host->getPosition())
        lastPosInfo = *position;

    if (const auto ppq = lastPosInfo.getPpqPosition(); lastPosInfo.getIsPlaying() && ppq && std::isfinite (*ppq))
    {
        const auto loops = *ppq / engine.totalStepBeats;
        engine.seqPhase = delaycore::truncateToPhase ((loops - std::floor (loops)) * delaycore::fullTurn);
    }

    if (const auto bpm = lastPosInfo.getBpm().orFallback (assumedTempoBpm); std::isfinite (bpm))
        engine.tempo = juce::jmax (minTempoBpm, bpm);

    engine.seqPhaseIncrement = delaycore::truncateToPhase (engine.tempo * engine.phaseIncPerBpm);
}

void VelmorisDrovanelAudioProcessor::runEngine (juce::AudioBuffer<float>& buffer)
{
    auto* left = buffer.getWritePointer (0);

    if (getTotalNumOutputChannels() < 2 || buffer.getNumChannels() < 2)
    {
        engine.processMonoChunked (left, left, buffer.getNumSamples());
        return;
    }

    auto* right = buffer.getWritePointer (1);
    const auto* rightInput = getTotalNumInputChannels() >= 2 ? right : left;
    engine.processStereoChunked (left, rightInput, left, right, buffer.getNumSamples());
}

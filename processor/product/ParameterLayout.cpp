#include "processor/product/ParameterLayout.h"

#include "processor/product/Choices.h"
#include "processor/product/ParameterIds.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"

namespace velmoris
{
namespace
{
using Parameter = std::unique_ptr<juce::RangedAudioParameter>;
using Range = juce::NormalisableRange<float>;

constexpr int versionHint = 1;

Parameter number (const char* id, const char* name, const Range& range, float defaultValue, const char* unit = "")
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, versionHint), name, range, defaultValue,
                                                        juce::AudioParameterFloatAttributes().withLabel (unit));
}

Parameter percentage (const char* id, const char* name, float defaultValue = 0.0f)
{
    return number (id, name, { 0.0f, 100.0f, 1.0f }, defaultValue, "%");
}

Parameter toggle (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, versionHint), name, defaultValue);
}

Parameter choice (const char* id, const char* name, const juce::StringArray& texts, const char* defaultText,
                  const juce::AudioParameterChoiceAttributes& attributes = {})
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (id, versionHint), name, texts,
                                                         texts.indexOf (defaultText), attributes);
}

// Not automatable, since the loop length and the step switches rewrite it.
Parameter stepLength (const char* id, const char* name, const char* defaultText)
{
    return choice (id, name, VelmorisDrovanelAudioProcessor::getStepLengthChoices(), defaultText,
                   juce::AudioParameterChoiceAttributes().withAutomatable (false));
}

template <size_t size>
juce::StringArray toStringArray (const std::array<const char*, size>& texts)
{
    return { texts.data(), static_cast<int> (size) };
}
} // namespace

void addParameters (juce::AudioProcessorValueTreeState& state)
{
    namespace Ids = ParameterIds;

    const auto pitches = VelmorisDrovanelAudioProcessor::getPitchChoices();
    const Range frequencyHz { 20.0f, 20000.0f, 1.0f };
    const Range resonance { 0.0f, 0.8f, 0.01f };
    const Range gainDb { -36.0f, 36.0f, 1.0f };

    Parameter layout[] {
        number (Ids::delayTime, "Delay Time", { 5.0f, 2532.0f, 1.0f }, 400.0f, "ms"),
        choice (Ids::delayNote, "Delay Note", toStringArray (Choices::delayNotes), "1/32T"),
        percentage (Ids::delayFeedback, "Delay Feedback"),
        percentage (Ids::delayGlide, "Delay Glide"),
        toggle (Ids::delaySync, "Delay Sync", false),
        choice (Ids::loopLength, "Loop Length", toStringArray (Choices::loopLengths), "1 bar"),
        stepLength (Ids::time0, "Time 0", "1/4"),
        stepLength (Ids::time1, "Time 1", "1/4"),
        choice (Ids::pitch1, "Pitch 1", pitches, "0"),
        toggle (Ids::pitch1Bypass, "Pitch 1 Bypass", true),
        stepLength (Ids::time2, "Time 2", "1/2"),
        choice (Ids::pitch2, "Pitch 2", pitches, "12"),
        toggle (Ids::pitch2Bypass, "Pitch 2 Bypass", true),
        percentage (Ids::characterDrive, "Character - Drive"),
        percentage (Ids::characterGrit, "Character - Grit"),
        percentage (Ids::characterNoise, "Character - Noise"),
        percentage (Ids::characterLeak, "Character - Leak"),
        choice (Ids::modulationWave, "Modulation - Wave", toStringArray (Choices::modulationWaves), "Triangle"),
        percentage (Ids::modulationDepth, "Modulation - Depth"),
        number (Ids::modulationRate, "Modulation - Rate", { 0.05f, 15.0f, 0.001f }, 0.5f, "Hz"),
        number (Ids::modulationStereo, "Modulation - Stereo", { 0.0f, 180.0f, 0.1f }, 0.0f),
        toggle (Ids::filterPower, "Filter - Power", false),
        number (Ids::highPass, "High Pass Filter - Frequency", frequencyHz, frequencyHz.start, "Hz"),
        number (Ids::lowPass, "Low Pass Filter - Frequency", frequencyHz, frequencyHz.end, "Hz"),
        number (Ids::highPassResonance, "High Pass Filter - Resonance", resonance, 0.0f),
        number (Ids::lowPassResonance, "Low Pass Filter - Resonance", resonance, 0.0f),
        number (Ids::in, "In", gainDb, 0.0f, "dB"),
        number (Ids::out, "Out", gainDb, 0.0f, "dB"),
        toggle (Ids::pingPong, "Ping-Pong", false),
        percentage (Ids::mix, "Mix", 50.0f),
        toggle (Ids::bypass, "Bypass", false),
    };

    for (auto& parameter : layout)
        state.createAndAddParameter (std::move (parameter));
}
} // namespace velmoris

juce::StringArray VelmorisDrovanelAudioProcessor::getLoopLengthChoices()
{
    return velmoris::toStringArray (velmoris::Choices::loopLengths);
}

juce::StringArray VelmorisDrovanelAudioProcessor::getStepLengthChoices()
{
    return velmoris::toStringArray (velmoris::Choices::stepLengths);
}

juce::StringArray VelmorisDrovanelAudioProcessor::getPitchChoices()
{
    juce::StringArray texts;

    for (const auto semitones : velmoris::Choices::pitchSemitones)
        texts.add (juce::String (semitones));

    return texts;
}

float VelmorisDrovanelAudioProcessor::getPitchSemitones (int index) noexcept
{
    const auto& semitones = velmoris::Choices::pitchSemitones;

    if (! juce::isPositiveAndBelow (index, semitones.size()))
        return 0.0f;

    return static_cast<float> (semitones[static_cast<size_t> (index)]);
}

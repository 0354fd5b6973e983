/*
 * Synthesises the phrase by adding decaying sine waves, note by note, into a buffer exactly 16
 * beats long. Notes that ring past the end continue at the beginning, which is what makes the loop
 * seamless.
 */
#include "tools/host/Phrase.h"

#include <cmath>

namespace host
{
namespace
{
struct Note
{
    double beat;
    int midiNumber;
};

// A minor pentatonic, which stays consonant under echoes shifted by fourths, fifths and octaves.
constexpr Note notes[] { { 0.0, 57 }, { 0.75, 64 }, { 1.5, 69 }, { 4.0, 67 },  { 4.5, 64 },
                         { 8.0, 60 }, { 8.75, 67 }, { 9.5, 72 }, { 12.0, 62 }, { 12.5, 64 } };
constexpr double phraseBeats = 16.0;
// By then the lowest harmonic has decayed to exp (-9), about 0.0001 of its start, so the cut is
// not heard.
constexpr double noteSeconds = 1.5;

/** A string's sound: each harmonic is quieter than the one below, and dies sooner. */
double pluck (double frequencyHz, double seconds)
{
    constexpr int numHarmonics = 6;
    constexpr double level = 0.15, attackSeconds = 0.003, decayPerSecond = 6.0;

    double sum = 0.0;

    // The fourth harmonic, for example, starts at a quarter of the first one's level and decays
    // twice as fast.
    for (int harmonic = 1; harmonic <= numHarmonics; ++harmonic)
        sum += std::sin (juce::MathConstants<double>::twoPi * frequencyHz * harmonic * seconds)
               * std::exp (-decayPerSecond * std::sqrt (harmonic) * seconds) / harmonic;

    return level * std::min (1.0, seconds / attackSeconds) * sum;
}
} // namespace

juce::AudioBuffer<float> createPhrase (double sampleRate, double bpm)
{
    const auto samplesPerBeat = sampleRate * 60.0 / bpm;
    const auto length = juce::roundToInt (phraseBeats * samplesPerBeat);

    juce::AudioBuffer<float> phrase (2, length);
    phrase.clear();

    for (const auto& note : notes)
    {
        const auto start = juce::roundToInt (note.beat * samplesPerBeat);
        const auto frequencyHz = juce::MidiMessage::getMidiNoteInHertz (note.midiNumber);

        // At 200 bpm, 1.5 seconds are 5 beats, so the note at beat 12.5 runs to 17.5 and its last
        // 1.5 beats are added at the start.
        for (int i = 0; i < noteSeconds * sampleRate; ++i)
            phrase.addSample (0, (start + i) % length, (float) pluck (frequencyHz, i / sampleRate));
    }

    phrase.copyFrom (1, 0, phrase, 0, 0, length);
    return phrase;
}
} // namespace host

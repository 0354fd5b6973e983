/*
 * Names a frequency by a binary search in a table of equal-tempered notes, built on the first
 * call, and a choice between the two neighbours found.
 */
#include "gui/framework/equaliser/NoteNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace
{
constexpr std::array noteNames { "C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B" };
constexpr std::size_t numNotes = 124;
constexpr double concertPitchHz = 440.0;
constexpr double concertPitchNote = 57.0;
constexpr float topOfHearingHz = 20000.0f;

/** The notes that are not listed to the nearest hundredth of a hertz. */
constexpr std::pair<std::size_t, float> irregularNotes[] {
    { 98, 4698.63f },    { 108, 8372.018f },  { 109, 8869.844f },  { 110, 9397.272f },  { 111, 9956.064f },
    { 112, 10548.084f }, { 113, 11175.304f }, { 115, 12543.856f }, { 116, 13289.752f }, { 119, 15804.264f }
};

std::array<float, numNotes> createNoteTable()
{
    std::array<float, numNotes> table {};

    for (std::size_t note = 0; note < numNotes; ++note)
    {
        // Note 57 gives 0 octaves and 440 Hz; note 69 gives 1 octave and 880 Hz.
        const auto octaves = ((double) note - concertPitchNote) / (double) noteNames.size();
        table[note] = (float) (std::round (concertPitchHz * std::exp2 (octaves) * 100.0) / 100.0);
    }

    // Must follow the loop, which would overwrite these values.
    for (const auto& [note, frequencyHz] : irregularNotes)
        table[note] = frequencyHz;

    return table;
}

const char* getName (std::size_t note)
{
    return noteNames[note % noteNames.size()];
}
} // namespace

juce::String noteNameForFrequency (float frequencyHz)
{
    static const auto table = createNoteTable();

    if (frequencyHz >= topOfHearingHz)
        return getName (numNotes - 1);

    // Written as a negated test so that NaN, which fails both comparisons, also gets no name.
    if (! (frequencyHz >= table.front() && frequencyHz <= table.back()))
        return {};

    // Skipping the first entry keeps above - 1 valid even for the lowest note's own frequency.
    const auto above = (std::size_t) (std::lower_bound (table.begin() + 1, table.end(), frequencyHz) - table.begin());
    // For 450 Hz the neighbours are 440 and 466.16, the midpoint is 453.08, and the answer is A.
    const auto midpointHz = (table[above - 1] + table[above]) / 2.0f;
    return getName (frequencyHz >= midpointHz ? above : above - 1);
}

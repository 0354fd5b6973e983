/*
 * Renders a clip offline: `readClip` checks and loads a WAV file, `render` sends it through the
 * plug-in with room for the echoes to die away, and `writeClip` saves the result. Clips are held
 * in memory as a whole, so the input's limits are checked before its buffer is made.
 */
#include "tools/host/Render.h"

#include "tools/host/Failure.h"
#include "tools/host/WavReader.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{
namespace
{
constexpr double minSampleRate = 8000.0, maxSampleRate = 384000.0;
// In stereo, 2^28 samples of 4 bytes are 2 GiB, and the longest tail at 384 kHz adds about 92 MB.
constexpr juce::int64 maxInputSamples = 1 << 28; // Keeps the result within the 4 GB of a plain WAV file.
constexpr double maxTailSeconds = 30.0, fadeSeconds = 2.0;
constexpr float silenceLevel = 1.0e-4f; // -80 dB

/** The length without the silence at the end, but no less than the given one. */
int findAudibleLength (const juce::AudioBuffer<float>& audio, int minLength)
{
    auto length = audio.getNumSamples();

    // The magnitude is taken over all channels, so a sample stays if any one of them is still
    // audible.
    while (length > minLength && audio.getMagnitude (length - 1, 1) < silenceLevel)
        --length;

    return length;
}

bool writeWav (const Clip& clip, const juce::File& file)
{
    constexpr int floatBits = 32;
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), clip.sampleRate, (unsigned int) clip.audio.getNumChannels(), floatBits, {}, 0));

    if (writer == nullptr)
        return false;

    // A writer that was created owns the stream, hence the release only after the check for null.
    // The plain pointer is kept to ask for the status and is valid while the writer lives.
    const auto* streamOfWriter = stream.release();

    // Flushing comes before the status, because an error such as a full disk may show only when
    // buffered data is written.
    return writer->writeFromAudioSampleBuffer (clip.audio, 0, clip.audio.getNumSamples()) && writer->flush()
           && streamOfWriter->getStatus().wasOk();
}
} // namespace

Clip readClip (const juce::File& file)
{
    if (! file.existsAsFile())
        throw Failure (file, "was not found");

    const auto reader = openWavFile (file);

    if (reader->numChannels > 2)
        throw Failure (file, "is neither mono nor stereo");

    if (reader->sampleRate < minSampleRate || reader->sampleRate > maxSampleRate)
        throw Failure (file, "has a sample rate outside 8 to 384 kHz");

    if (reader->lengthInSamples > maxInputSamples)
        throw Failure (file, "is too long");

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&clip.audio, 0, clip.audio.getNumSamples(), 0, true, true))
        throw Failure (file, "cannot be read as a WAV file");

    return clip;
}

void writeClip (const Clip& clip, const juce::File& file)
{
    const juce::TemporaryFile temporary (file);

    // The target is replaced only after the temporary file was written in full, so a failed write
    // leaves an existing file as it was.
    if (file.isDirectory() || ! writeWav (clip, temporary.getFile()) || ! temporary.overwriteTargetFileWithTemporary())
        throw Failure (file, "cannot be written");
}

Clip render (HostedPlugin& plugin, const Clip& input)
{
    const auto inputLength = input.audio.getNumSamples();
    const auto maxLength = inputLength + juce::roundToInt (maxTailSeconds * input.sampleRate);
    const auto fadeLength = juce::roundToInt (fadeSeconds * input.sampleRate);

    auto output = input;
    // Keeps the input and clears the rest, so the plug-in hears silence after it. A mono input
    // gains an empty second channel to receive the stereo output.
    output.audio.setSize (2, maxLength, true, true);

    plugin.getInstance().setNonRealtime (true);
    plugin.prepare (input.sampleRate, input.audio.getNumChannels());
    plugin.process (output.audio);

    // Echoes still ringing after 28 seconds of tail fade out instead of breaking off. This goes
    // before the trimming, which then also removes the inaudible end of the fade but never cuts
    // into the input's length.
    output.audio.applyGainRamp (maxLength - fadeLength, fadeLength, 1.0f, 0.0f);
    output.audio.setSize (2, findAudibleLength (output.audio, inputLength), true, false, true);
    return output;
}
} // namespace host

/*
 * Checks what the processor makes of stored data: the preset it starts on, each preset that ships
 * with it, and saved states with bytes damaged. The fixture's processor exists before any preset
 * is installed, so the start-up tests copy the shipped files into its presets folder and then
 * build a second processor that finds them there. The other tests load the shipped files from
 * where they are.
 */
#include "tests/processor/product/ProductFixture.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
using namespace test;

struct StoredData : ProductFixture
{
    static constexpr auto twoPi = juce::MathConstants<float>::twoPi;

    /** A plucked chord on every beat for two bars at 120 bpm, and then silence. */
    static juce::AudioBuffer<float> createPhrase (int seconds)
    {
        juce::AudioBuffer<float> buffer (2, seconds * sampleRate);
        buffer.clear();

        // The buffer must hold at least these four seconds, eight beats at 120 bpm. What lies
        // beyond stays silent and leaves room for the effect to die away.
        for (int i = 0; i < phraseLength; ++i)
        {
            // Starts again every 24000 samples, half a second or one beat. By then the chord has
            // decayed by e^-6, to about a quarter of a percent.
            const auto time = static_cast<float> (i % (sampleRate / 2)) / sampleRate;

            for (const auto hz : { 220.0f, 329.6f, 554.4f, 1318.5f })
                buffer.addSample (0, i, 0.1f * std::exp (-12.0f * time) * std::sin (twoPi * hz * time));
        }

        buffer.copyFrom (1, 0, buffer, 0, 0, phraseLength);
        return buffer;
    }

    // Takes the louder channel, so that sound thrown to one side still counts in full. Silence
    // gives the converter's floor of -100 dB and not minus infinity, so the results can be
    // compared.
    static float getLevelDb (const juce::AudioBuffer<float>& buffer, int start, int length)
    {
        return juce::Decibels::gainToDecibels (
            juce::jmax (buffer.getRMSLevel (0, start, length), buffer.getRMSLevel (1, start, length)));
    }

    static constexpr int phraseLength = 4 * sampleRate;
    const juce::File shipped { PRESETS_FOLDER };
};

TEST_F (StoredData, ANewInstanceStartsOnTheDefaultFactoryPresetIfThatIsInstalled)
{
    const auto presets = processor.presetModel->getPresetsFolder();
    // With nothing installed yet, the model falls back on this name.
    EXPECT_EQ (processor.presetModel->currentPresetFile, presets.getChildFile ("Default.xlvpreset"));
    ASSERT_TRUE (shipped.copyDirectoryTo (presets));

    const auto installed = std::make_unique<Processor>();
    EXPECT_EQ (installed->presetModel->currentPresetFile, presets.getChildFile ("Factory/[SEQ] Flourish.velmoris"));
    EXPECT_TRUE (installed->presetModel->getDefaultPresetFile().existsAsFile());
    EXPECT_FALSE (installed->presetModel->modified);
    EXPECT_EQ (installed->engine.params[DelayEngine::BCKSYNC], 1);
}

TEST_F (StoredData, ANewInstanceReadsItsFactoryPresetOnce)
{
    ASSERT_TRUE (shipped.copyDirectoryTo (processor.presetModel->getPresetsFolder()));
    const auto preset = processor.presetModel->getPresetsFolder().getChildFile ("Factory/[SEQ] Flourish.velmoris");

    // The closes too, or the system would fold one open into the next.
    const auto watch = inotify_init1 (IN_NONBLOCK);
    ASSERT_GE (inotify_add_watch (watch, preset.getFullPathName().toRawUTF8(), IN_OPEN | IN_CLOSE), 0);
    // Built only after the watch is in place, so that its first access to the preset is counted.
    const auto installed = std::make_unique<Processor>();

    int numOpened = 0;
    std::array<inotify_event, 64> events;

    // The descriptor does not block, so read fails once the queue is empty, which ends the loop.
    // Watching a file and not a folder yields events without a name, each exactly one struct long,
    // so the bytes can be read as an array.
    for (ssize_t size; (size = read (watch, events.data(), sizeof (events))) > 0;)
        for (size_t i = 0; i < static_cast<size_t> (size) / sizeof (inotify_event); ++i)
            numOpened += (events[i].mask & IN_OPEN) != 0;

    close (watch);
    EXPECT_EQ (installed->presetModel->currentPresetFile, preset);
    EXPECT_EQ (numOpened, 1);
}

TEST_F (StoredData, EachFactoryPresetIsWholeKeepsTheLevelAndDiesAway)
{
    constexpr int seconds = 9;
    const auto phrase = createPhrase (seconds);
    const auto dryDb = getLevelDb (phrase, 0, phraseLength);
    const auto files = shipped.getChildFile ("Factory").findChildFiles (juce::File::findFiles, false);
    ASSERT_GE (files.size(), 6);

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        EXPECT_TRUE (processor.presetModel->isFactoryPreset (file));
        processor.presetModel->loadPreset (file, false);
        ASSERT_TRUE (processor.presetModel->isCurrentPreset (file));

        const auto stored = juce::ValueTree::fromXml (file.loadFileAsString());

        for (const auto* each : processor.getParameters())
        {
            const auto& id = dynamic_cast<const juce::RangedAudioParameter&> (*each).paramID;
            // The fallback makes a parameter that is missing from the file show up as a mismatch,
            // where 0 might pass for a stored value.
            const float value = stored.getChildWithProperty ("id", id).getProperty ("value", -99);
            EXPECT_NEAR (getValue (processor, id), value, 1e-4f) << id;
        }

        // Prepares anew and puts the sequence at its start, so that each preset meets the phrase
        // at the same point whatever was played before it.
        processor.prepareToPlay (sampleRate, 512);
        engine.seqPhase = 0;
        auto buffer = phrase;
        // Hands over all nine seconds as a single block, far longer than the 512 samples
        // announced.
        process (buffer);

        EXPECT_NEAR (getLevelDb (buffer, 0, phraseLength), dryDb, 3.0f);
        EXPECT_LT (buffer.getMagnitude (0, buffer.getNumSamples()), 1.0f);
        // The last second begins four seconds after the phrase has ended.
        EXPECT_LT (getLevelDb (buffer, (seconds - 1) * sampleRate, sampleRate), -60.0f);
    }
}

TEST_F (StoredData, ADamagedStateIsAppliedWithinRangeOrIgnored)
{
    processor.presetModel->loadPreset (shipped.getChildFile ("Factory/[SEQ] Flourish.velmoris"), false);
    const auto good = save (processor);
    const std::string_view insertions[] {
        "e99999999999", "-", "nan", "&#", "<", "\"", "/>", "base64:", "\xf8\x88", "\\"
    };
    juce::Random random (1);

    for (int i = 0; i < 500; ++i)
    {
        // Starts from the intact state each time, so damage does not pile up.
        auto block = good;
        const auto place = random.nextInt (static_cast<int> (good.getSize()));
        const auto insertion = insertions[random.nextInt (static_cast<int> (std::size (insertions)))];

        if (i % 2 == 0)
            block[place] = static_cast<char> (random.nextInt (256));
        else
            block.copyFrom (insertion.data(), place, insertion.size());

        restore (processor, block);

        for (const auto* parameter : processor.getParameters())
            ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << i;

        // Whatever came of it must survive the next save.
        const auto saved = save (processor);
        const auto mix = get (Ids::mix);
        // Moves mix off its value first, or a restore that did nothing would pass.
        set (Ids::mix, mix == 0 ? 1 : 0);
        restore (processor, saved);
        ASSERT_EQ (get (Ids::mix), mix) << i;
    }
}
} // namespace

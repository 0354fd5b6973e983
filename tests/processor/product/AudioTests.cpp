/*
 * Plays blocks through the processor and checks the samples, the measured peaks, the place in the
 * sequence and the number of allocations. The tests set parameters and a play position on the
 * fixture, process a buffer in place, then read the processor's and the engine's public state.
 * Position, peaks and sequence phase carry over from one block to the next, so the order of the
 * calls within a test matters. A last test checks the allocation counter that the allocation test
 * relies on.
 */
#include "tests/allocations/AllocationCounter.h"
#include "tests/processor/product/ProductFixture.h"

#include <limits>

namespace
{
using namespace test;
using Buffer = juce::AudioBuffer<float>;
using testing::ElementsAre;

struct Audio : ProductFixture
{
    // A refused layout fails the test but only returns from this helper, so the caller runs on.
    void setChannels (int numInputs, int numOutputs)
    {
        ASSERT_TRUE (processor.setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                                 { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } }));
    }

    /** Each channel holds one value throughout. */
    static Buffer createBuffer (std::initializer_list<float> values, int numSamples)
    {
        Buffer buffer (static_cast<int> (values.size()), numSamples);

        // The values go to the channels in order: { -0.5f, 0.25f } fills channel 0 with -0.5 and
        // channel 1 with 0.25.
        for (int channel = 0; const auto value : values)
            std::fill_n (buffer.getWritePointer (channel++), numSamples, value);

        return buffer;
    }

    // With the default of no samples the block passes on position and tempo without advancing the
    // sequence, so the phase can be compared exactly. Other fields of the position, such as
    // whether the host plays, stay as they were last set.
    void playAt (double ppq, double bpm, int numSamples = 0)
    {
        position.setPpqPosition (ppq);
        position.setBpm (bpm);
        auto buffer = createBuffer ({ 0, 0 }, numSamples);
        process (buffer);
    }
};

TEST_F (Audio, EachLayoutCarriesAClickToTheRightOutputs)
{
    // Both are in samples. A tenth of a second matches the delay time of 100 ms set below.
    constexpr int dryDelay = 18, echoDelay = sampleRate / 10;
    constexpr float dryGain = 0.75f, click = 0.1f, silence = 1e-4f;
    set (Ids::delayTime, 100);

    for (const auto& [numInputs, numOutputs] : { std::pair { 1, 1 }, { 1, 2 }, { 2, 2 } })
    {
        SCOPED_TRACE (std::to_string (numInputs) + " to " + std::to_string (numOutputs));
        setChannels (numInputs, numOutputs);
        processor.prepareToPlay (sampleRate, 512);

        Buffer buffer (numOutputs, echoDelay + 501);
        buffer.clear();
        buffer.setSample (0, 0, click);
        process (buffer);

        for (int channel = 0; channel < numOutputs; ++channel)
        {
            // A mono input feeds both outputs. With two inputs the click is in the left one only,
            // so the right output has to stay silent.
            const auto hearsClick = channel == 0 || numInputs == 1;
            EXPECT_NEAR (buffer.getSample (channel, dryDelay), hearsClick ? dryGain * click : 0.0f, silence);
            // The window starts one sample after the dry click and ends 31 samples short of the
            // echo.
            EXPECT_LT (buffer.getMagnitude (channel, dryDelay + 1, echoDelay - 50), silence);
            // Comparing two booleans checks both directions: an echo above 0.001 where the click
            // is heard, and none where it isn't.
            EXPECT_EQ (buffer.getMagnitude (channel, echoDelay, 50) > 10 * silence, hearsClick);
        }
    }
}

TEST_F (Audio, BothBypassesPassTheInputToEveryOutput)
{
    set (Ids::bypass, 1);
    juce::MidiBuffer midi;

    for (const auto numInputs : { 1, 2 })
    {
        setChannels (numInputs, 2);
        // The copy is taken before process changes the buffer in place, so both bypasses get the
        // same input. With one input, the 0.25 in the second channel is leftover data that the
        // mono signal has to replace.
        auto own = createBuffer ({ -0.5f, 0.25f }, 20), hosts = own;
        process (own);
        processor.processBlockBypassed (hosts, midi);

        const auto right = numInputs == 1 ? -0.5f : 0.25f;

        for (const auto* buffer : { &own, &hosts })
        {
            // Equal minimum and maximum mean that all 20 samples hold exactly this value.
            EXPECT_EQ (buffer->findMinMax (0, 0, 20), juce::Range (-0.5f, -0.5f));
            EXPECT_EQ (buffer->findMinMax (1, 0, 20), juce::Range (right, right)) << numInputs;
        }

        EXPECT_THAT (processor.outputPeak, ElementsAre (0.5f, std::abs (right)));
    }

    // None of the bypassed blocks moved the sequence on.
    EXPECT_EQ (engine.seqPhase, 0u);
}

TEST_F (Audio, MeasuresPeaksInBuffersOfAnyShape)
{
    set (Ids::mix, 0);

    auto stereo = createBuffer ({ -0.5f, 0.25f }, 100);
    process (stereo);
    EXPECT_THAT (processor.inputPeak, ElementsAre (0.5f, 0.25f));
    EXPECT_THAT (processor.outputPeak, ElementsAre (0.5f, 0.25f));

    // A buffer without channels clears the input peaks but leaves the output peaks of the block
    // before.
    Buffer noChannels (0, 100);
    process (noChannels);
    EXPECT_THAT (processor.inputPeak, ElementsAre (0.0f, 0.0f));
    EXPECT_THAT (processor.outputPeak, ElementsAre (0.5f, 0.25f));

    auto three = createBuffer ({ 0.75f, 0.25f, 1.0f }, 100);
    process (three);
    EXPECT_THAT (processor.outputPeak, ElementsAre (0.75f, 0.0f));
    // The channel beyond the stereo pair comes back unchanged.
    EXPECT_EQ (three.findMinMax (2, 0, 100), juce::Range (1.0f, 1.0f));

    // Unlike a buffer without channels, two channels without samples do reset the output peaks.
    playAt (0, 120);
    EXPECT_THAT (processor.outputPeak, ElementsAre (0.0f, 0.0f));
}

TEST_F (Audio, TheSequenceFollowsAPlayingHostAndRunsOnWhenItStops)
{
    // A loop of four beats at 120 bpm takes two seconds.
    constexpr auto increment = static_cast<std::uint32_t> ((1ull << 32) / (2 * sampleRate));

    position.setIsPlaying (true);
    playAt (6.0, 120);
    // The phase counts one loop as 2^32. Beat 6 in a loop of four is beat 2, half way, hence 2^31.
    EXPECT_EQ (engine.seqPhase, 1u << 31);
    playAt (-1.0, 120, 20);
    // Beat -1 wraps round to beat 3, three quarters of the loop, and the 20 samples of the block
    // are then added.
    EXPECT_EQ (engine.seqPhase, (3u << 30) + 20 * increment);

    position.setIsPlaying (false);
    playAt (0.0, 120, 5);
    // The stopped host's position of 0 is ignored: five more samples follow the earlier 20.
    EXPECT_EQ (engine.seqPhase, (3u << 30) + 25 * increment);

    playAt (0.0, -5);
    // A negative tempo is raised to 1.
    EXPECT_EQ (engine.tempo, 1);
}

TEST_F (Audio, IgnoresATempoOrPositionThatIsNotFinite)
{
    using Limits = std::numeric_limits<double>;
    set (Ids::delaySync, 1);
    position.setIsPlaying (true);
    playAt (1.0, 90);

    for (const auto nonsense : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity() })
    {
        playAt (nonsense, nonsense);
        // Beat 1 of 4 is a quarter of 2^32. Phase and tempo both stay at the last usable values.
        EXPECT_EQ (engine.seqPhase, 1u << 30);
        EXPECT_EQ (engine.tempo, 90);
    }

    // The largest double is finite, so it isn't covered by the loop above. Only a finite output is
    // asked for here.
    playAt (Limits::max(), Limits::max(), 64);
    EXPECT_TRUE (std::isfinite (processor.outputPeak[0]));
}

TEST_F (Audio, AllocatesNothingWithEveryAutomatableParameterMoving)
{
    auto buffer = createBuffer ({ 0.1f, 0.2f }, 100);
    position.setIsPlaying (true);
    position.setPpqPosition (1.0);
    const auto treeBefore = processor.parameters.copyState();

    onAudioThread (
        [&]
        {
            // The fixed seed repeats the same moves on each run. The counter is created last, so
            // that setting up these objects isn't counted.
            juce::Random random (1);
            juce::MidiBuffer midi;
            const AllocationCounter allocations;

            for (int block = 0; block < 200; ++block)
            {
                for (auto* parameter : processor.getParameters())
                    if (parameter->isAutomatable())
                        parameter->setValueNotifyingHost (random.nextFloat());

                // The buffer is reused, so one block's output is the next one's input. Scaling it
                // down damps what would build up over 200 rounds.
                buffer.applyGain (0.01f);
                processor.processBlock (buffer, midi);
                processor.processBlockBypassed (buffer, midi);
            }

            // Has to be read on this thread, as the counter sees only the thread it was made on.
            EXPECT_EQ (allocations.getCount(), 0);
        });

    // Reads the state directly, because copyState would first flush the parameters' values into
    // the tree.
    EXPECT_TRUE (processor.parameters.state.isEquivalentTo (treeBefore));
    EXPECT_FALSE (processor.undoManager.canUndo());
}

TEST (AllocationCounter, SeesNewAndMallocOnItsOwnThreadOnly)
{
    // JUCE's leak detector registers an exit handler at a class's first object, and the C library allocates a new
    // block of them at every 32nd: how many came before depends on the rest of the program.
    const juce::MemoryBlock first (1);

    const AllocationCounter allocations;
    const juce::MemoryBlock byMalloc (10);
    EXPECT_EQ (allocations.getCount(), 1);
    const juce::String byNew ("text");
    EXPECT_EQ (allocations.getCount(), 2);

    // Making a thousand tokens allocates far more than 100 times, so the limit below tells the
    // threads apart while leaving room for what starting the thread costs here.
    onAudioThread ([] { juce::StringArray::fromTokens (juce::String::repeatedString ("a ", 1000), false); });
    EXPECT_LT (allocations.getCount(), 100);
}
} // namespace

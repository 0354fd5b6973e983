/*
 * Checks how three step lengths follow from the loop length and two switches, and that the
 * parameters, the engine and a saved state agree on them. A change made with set shows in all
 * three places at once. One made through automate reaches the engine and a save at once, while the
 * parameters follow only when the message loop runs, so those tests wait for it. The lengths can
 * also be set directly or come from a state or preset, and then they must win over a division.
 */
#include "tests/processor/product/ProductFixture.h"
#include "tests/support/MessageLoop.h"

#include <random>

namespace
{
using namespace test;
using testing::ElementsAre;

constexpr int longerThanCatchingUpTakesMs = 100;
// A turn is the whole loop as a 32-bit phase that wraps at 2^32, so bit 30 is a quarter of it and
// bit 31 is half.
constexpr auto quarterTurn = 1u << 30, halfTurn = 1u << 31;

// Places in the step-length list.
constexpr float shortest = 0, eighth = 6, quarter = 9, half = 12, oneBar = 15, twoBars = 16, fourBars = 18;

struct StepLengths : ProductFixture
{
    using Lengths = std::array<float, 3>;

    // All three readers list the lengths in the order time0, time1, time2, so that they can be
    // compared as whole arrays.
    Lengths inParameters() const { return { get (Ids::time0), get (Ids::time1), get (Ids::time2) }; }

    Lengths inEngine() const
    {
        return { getEngineValue (DelayEngine::BRXDIV), getEngineValue (DelayEngine::BST1DIV),
                 getEngineValue (DelayEngine::BST2DIV) };
    }

    static Lengths inTree (const juce::ValueTree& tree)
    {
        // An id that is not in the tree gives an empty value, which converts to 0 and so looks the
        // same as shortest.
        const auto read = [&] (const char* id) -> float { return tree.getChildWithProperty ("id", id)["value"]; };
        return { read (Ids::time0), read (Ids::time1), read (Ids::time2) };
    }

    // Takes a fresh save on each call, so the third check covers what a host would store at this
    // moment. Exact comparison works because the lengths are small whole numbers.
    void expectEverywhere (const Lengths& expected)
    {
        EXPECT_EQ (inParameters(), expected);
        EXPECT_EQ (inEngine(), expected);
        EXPECT_EQ (inTree (toTree (save (processor))), expected);
    }

    // Stands for a host that plays back automation. On return the engine has the new division, but
    // the parameters show the old one until the message loop has run.
    void automate (const char* id, float value)
    {
        onAudioThread ([&] { set (id, value); });
    }
};

TEST_F (StepLengths, ShareTheLoopAmongTheStepsThatAreOn)
{
    // A whole loop, its half and its quarter.
    const Lengths parts[] {
        { half, quarter, eighth }, { oneBar, half, quarter }, { twoBars, oneBar, half }, { fourBars, twoBars, oneBar }
    };

    // With all steps on, the first two get a quarter of the loop each and the third gets half. For
    // loop 1, which is one bar, that is quarter, quarter, half, with boundaries at a quarter and a
    // half turn.
    for (float loop = 0; const auto& [whole, ofHalf, ofQuarter] : parts)
    {
        SCOPED_TRACE (loop);
        set (Ids::loopLength, loop++);
        expectEverywhere ({ ofQuarter, ofQuarter, ofHalf });
        EXPECT_THAT (engine.stepBoundaries, ElementsAre (quarterTurn, halfTurn));
        // The counter went up when the parameter was set, so loop 0 expects 2^1 = 2 beats, a half
        // note, and loop 3 expects 2^4 = 16 beats, four bars.
        EXPECT_EQ (engine.totalStepBeats, std::exp2 (loop));

        // A value of 0 turns a step off and 1 turns it on. This switch governs the third length
        // and the other one the second; a step that is off takes the shortest length.
        set (Ids::pitch2Bypass, 0);
        expectEverywhere ({ ofHalf, ofHalf, shortest });
        set (Ids::pitch1Bypass, 0);
        expectEverywhere ({ whole, shortest, shortest });
        set (Ids::pitch2Bypass, 1);
        expectEverywhere ({ ofHalf, shortest, ofHalf });
        // Turns the last step on again, since the next pass expects to begin with all three.
        set (Ids::pitch1Bypass, 1);
    }
}

TEST_F (StepLengths, StayWhenAHostRepeatsAValue)
{
    set (Ids::mix, 50);
    EXPECT_FALSE (processor.presetModel->modified);

    // Departs from the division of loop 1, which would give quarter here. If a repeat below
    // counted as a change, the loop would be divided again and this choice lost.
    set (Ids::time0, eighth);
    set (Ids::loopLength, 1);
    set (Ids::pitch1Bypass, 1);
    // Calls the listener directly, so that the repeats reach the processor even if the parameter
    // itself passes on real changes only.
    processor.parameterChanged (Ids::loopLength, 1);
    processor.parameterChanged (Ids::pitch2Bypass, 1);
    expectEverywhere ({ eighth, quarter, half });
}

TEST_F (StepLengths, ASwitchMovesTheBoundariesEvenIfNoLengthChanges)
{
    set (Ids::time0, half);
    set (Ids::time1, half);
    set (Ids::time2, shortest);
    // Two steps sharing one bar get a half note each, which is what the parameters already hold.
    // No length changes, yet the boundary must move to half a turn, and the second one to the end
    // of the turn.
    set (Ids::pitch2Bypass, 0);
    EXPECT_THAT (engine.stepBoundaries, ElementsAre (halfTurn, UINT32_MAX));
}

TEST_F (StepLengths, ComeBackFromAStateOrPresetInWhateverOrderTheyStand)
{
    std::mt19937 random (1);
    const auto pick = [&] (unsigned int count) { return static_cast<float> (random() % count); };

    for (int i = 0; i < 100; ++i)
    {
        const Lengths stored { pick (19), pick (19), pick (19) };
        std::vector<std::pair<const char*, float>> values {
            { Ids::time0, stored[0] },     { Ids::time1, stored[1] },       { Ids::time2, stored[2] },
            { Ids::loopLength, pick (4) }, { Ids::pitch1Bypass, pick (2) }, { Ids::pitch2Bypass, pick (2) }
        };
        // The loop length or a switch may now come after the lengths. Dividing the loop on reading
        // one of them would overwrite lengths already read.
        std::shuffle (values.begin(), values.end(), random);

        juce::ValueTree state ("velmoris_drovanel");

        for (const auto& [id, value] : values)
            state.appendChild ({ "PARAM", { { "id", id }, { "value", value } } }, nullptr);

        if (i % 2 == 0)
            restore (processor, toStateBlock (state.toXmlString()));
        else
            processor.presetModel->loadPreset (writeText (scratchFile ("A.velmoris"), state.toXmlString()), true);

        expectEverywhere (stored);
        ASSERT_EQ (engine.loopLengthIndex, static_cast<int> (get (Ids::loopLength)));
    }
}

TEST_F (StepLengths, AutomationReachesTheEngineAndASaveAtOnceAndTheParametersLater)
{
    const Lengths divided { half, half, oneBar };
    const auto preset = scratchFile ("A.velmoris");
    ASSERT_TRUE (processor.presetModel->savePresetAs (preset));
    // Makes the saved file the current preset, so that the overwrite further down goes to it and
    // the modified flag is measured against it.
    processor.presetModel->loadPreset (preset, false);

    automate (Ids::loopLength, 2);
    EXPECT_EQ (inEngine(), divided);
    EXPECT_THAT (inParameters(), ElementsAre (quarter, quarter, half));
    EXPECT_EQ (inTree (toTree (save (processor))), divided);

    // Overwrites while the parameters still lag behind, so the file has to receive the engine's
    // lengths and not the ones the parameters show.
    ASSERT_TRUE (processor.presetModel->overwriteCurrentPreset());
    EXPECT_EQ (inTree (juce::ValueTree::fromXml (preset.loadFileAsString())), divided);

    EXPECT_TRUE (waitUntil ([&] { return inParameters() == divided; }));
    EXPECT_FALSE (processor.presetModel->modified) << "the preset holds these lengths already";
}

// A wrapper keeps to itself whatever changes while it delivers a change from the host.
TEST_F (StepLengths, TheEnginesDiagnosticIsPrintedByTheMessageThread)
{
    testing::internal::CaptureStdout();
    onAudioThread ([this] { set (Ids::pitch2Bypass, 0); });
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    // Running the message loop brings the third length to 0, the shortest, and with it the text
    // that was held back.
    EXPECT_TRUE (waitUntil ([this] { return get (Ids::time2) == 0; }));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "special case: 0x80000000 0x00000000\n");
}

TEST_F (StepLengths, TheHostHearsOfADivisionOutsideTheCallThatCausedIt)
{
    struct Host : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { hasHeard = true; }
        void parameterGestureChanged (int, bool) override {}
        bool hasHeard = false;
    } host;

    set (Ids::loopLength, 2);
    // Listens only once set has returned, so anything heard from here on was sent outside that
    // call.
    processor.parameters.getParameter (Ids::time2)->addListener (&host);
    EXPECT_TRUE (waitUntil ([&] { return host.hasHeard; }));
    processor.parameters.getParameter (Ids::time2)->removeListener (&host);
}

TEST_F (StepLengths, ALaterChoiceWinsOverAPendingDivision)
{
    automate (Ids::loopLength, 2);
    set (Ids::time0, eighth);
    // The value equals the one on show, so nothing changes, but it still counts as a choice. The
    // pending division would otherwise put half here; only the third length, left alone, may take
    // its new value.
    set (Ids::time1, quarter); // What the parameter still shows.

    ASSERT_TRUE (waitUntil ([&] { return get (Ids::time2) == oneBar; }));
    expectEverywhere ({ eighth, quarter, oneBar });
}

TEST_F (StepLengths, ARestoreDropsAPendingDivision)
{
    // The state agrees with every parameter as it stands, so no listener hears of it.
    automate (Ids::loopLength, 3);
    restore (processor,
             toStateBlock ("<velmoris_drovanel><PARAM id='paramLoopLength' value='3'/></velmoris_drovanel>"));
    // A division that had survived the restore would arrive in this time and set oneBar, oneBar,
    // twoBars.
    runMessageLoopFor (longerThanCatchingUpTakesMs);

    expectEverywhere ({ quarter, quarter, half });
}

TEST_F (StepLengths, TheEngineAndTheParametersAgreeAfterTwoThreadsFoughtOverThem)
{
    const auto state = save (processor);
    std::atomic<bool> shouldStop { false };

    std::thread audioThread (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 16);

            for (int i = 0; ! shouldStop; ++i)
            {
                set (Ids::loopLength, static_cast<float> (i % 4));
                set (Ids::pitch1Bypass, static_cast<float> (i % 3 != 0));
                buffer.clear();
                process (buffer);
            }
        });

    for (int i = 0; i < 100; ++i)
    {
        // Even passes go back to the state from the start, odd ones save and restore whatever
        // stands at that moment, so both saving and restoring meet changes from the other thread.
        restore (processor, i % 2 == 0 ? state : save (processor));
        set (Ids::time2, static_cast<float> (i % 19));
        runMessageLoopFor (1);
    }

    shouldStop = true;
    // Joined ahead of the first ASSERT, which may leave the test early: destroying a thread that
    // is still joinable ends the program.
    audioThread.join();

    // The last change from the audio thread may still be on its way to the parameters, so the
    // comparison has to wait for the message loop.
    ASSERT_TRUE (waitUntil ([&] { return inParameters() == inEngine(); }));
    expectEverywhere (inEngine());
    EXPECT_EQ (engine.loopLengthIndex, static_cast<int> (get (Ids::loopLength)));
    EXPECT_EQ (engine.stepOn[0], get (Ids::pitch1Bypass) != 0);
}
} // namespace

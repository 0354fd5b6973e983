#include "tests/engine/Measurement.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace
{
using namespace measurement;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::uint32_t quarterTurn = 1u << 30;
constexpr float quarterNote = 9, halfNote = 12, oneBar = 15;
constexpr int chunksPerSecond = static_cast<int> (rate) / DelayEngine::maxChunkSize;

float asValue (DelayEngine::LfoShape shape)
{
    return static_cast<float> (shape);
}

/** The delay times of consecutive chunks. */
Stereo traceDelayMs (DelayEngine& engine, int numChunks)
{
    Stereo trace;

    for (int i = 0; i < numChunks; ++i)
    {
        engine.updateControl (DelayEngine::maxChunkSize);
        trace.left.push_back (engine.delayMsLeft);
        trace.right.push_back (engine.delayMsRight);
    }

    return trace;
}

Stereo traceLfo (DelayEngine::LfoShape shape, const Settings& settings = {}, int seconds = 1)
{
    const auto engine =
        makeEngine ({ { BMODULATION, 1 }, { BLFOMOD, 1 }, { BLFORATE, 1 }, { BLFOSHAPE, asValue (shape) } });
    setAll (*engine, settings);
    return traceDelayMs (*engine, seconds * chunksPerSecond);
}

TEST (EngineParameters, AreLimitedToTheirRangesAndIgnoreNonsense)
{
    const auto engine = makeEngine ({ { BDELAY, 5000 }, { BHP, 0 } });
    EXPECT_EQ (engine->params[BDELAY], 2532);
    EXPECT_EQ (engine->params[BHP], 19.8f);
    EXPECT_EQ (DelayEngine::clampToParameterRange (BDELAY, 10), 50);
    EXPECT_EQ (DelayEngine::clampToParameterRange (numParameters, 10), 0);

    const Signal before (engine->params.begin(), engine->params.end());
    engine->setParameter (-1, 1);
    engine->setParameter (numParameters, 1);

    for (int index = 0; index < numParameters; ++index)
        engine->setParameter (index, std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ (Signal (engine->params.begin(), engine->params.end()), before);
}

TEST (EngineSequence, DividesTheLoopAmongItsSegments)
{
    const struct
    {
        bool firstOn, secondOn;
        int loopIndex;
        float baseNote;
        Signal beats;
        std::array<std::uint32_t, 2> boundaries;
        const char* printed = "";
    } cases[] {
        { true, true, 1, quarterNote, { 1, 1, 2, 4, 0 }, { quarterTurn, 2 * quarterTurn } },
        { true, true, 3, quarterNote, { 5, 5, 6, 16, 4 }, { quarterTurn / 4 * 5, quarterTurn / 2 * 5 } },
        { true, true, 0, quarterNote, { 1, 1, 2, 4, 0 }, { quarterTurn, 2 * quarterTurn } },
        { false, true, 2, oneBar, { 5, 0, 3, 8, 1 }, { quarterTurn / 2 * 5, quarterTurn / 2 * 5 } },
        { false, false, 1, quarterNote, { 4, 0, 0, 4, 3 }, { 0, 0 } },
        { false, false, 1, 21, { 32, 0, 0, 32, 0 }, { 0, 0 } },
        { true,
          false,
          1,
          quarterNote,
          { 2, 2, 0, 4, 1 },
          { 2 * quarterTurn, UINT32_MAX },
          "special case: 0x80000000 0x00000000\n" },
    };

    for (const auto& c : cases)
    {
        const auto engine = makeEngine ({ { BRXDIV, c.baseNote }, { BST1DIV, quarterNote }, { BST2DIV, halfNote } });
        engine->stepOn = { c.firstOn, c.secondOn };
        engine->loopLengthIndex = c.loopIndex;

        testing::internal::CaptureStdout();
        engine->updateStepTiming();
        EXPECT_EQ (testing::internal::GetCapturedStdout(), c.printed);

        EXPECT_THAT (engine->stepBeats, ElementsAreArray (c.beats));
        EXPECT_THAT (engine->stepBoundaries, ElementsAreArray (c.boundaries));
        EXPECT_EQ (engine->totalStepBeats, c.beats[3]);
    }
}

TEST (EngineSequence, StepsInTimeWithTheTempo)
{
    const auto engine = makeEngine ({ { BSQMODE, 1 },
                                      { BDELAY, 400 },
                                      { BSTEP1, -12 },
                                      { BSTEP2, 24 },
                                      { BRXDIV, quarterNote },
                                      { BST1DIV, quarterNote },
                                      { BST2DIV, halfNote } });
    engine->seqPhaseIncrement = delaycore::truncateToPhase (120 * engine->phaseIncPerBpm);

    // At 120 bpm the base and step 1 last half a second each and step 2 a whole one.
    const auto trace = traceDelayMs (*engine, chunksPerSecond * 21 / 10).left;
    const auto around = [&] (double seconds)
    {
        const auto chunk = static_cast<std::size_t> (seconds * chunksPerSecond);
        return std::array { trace[chunk - 1], trace[chunk + 1] };
    };

    EXPECT_THAT (around (0.5), ElementsAre (400, 800));
    EXPECT_THAT (around (1), ElementsAre (800, 100));
    EXPECT_THAT (around (2), ElementsAre (100, 400));
}

TEST (EngineSequence, StandsStillWithoutStepsOrOutsideSequenceMode)
{
    const auto engine = makeEngine ({ { BSTEP2, 12 } });
    EXPECT_EQ (engine->advanceSequencer (8), 0.5f);
    EXPECT_EQ (engine->currentStep, 2);

    engine->setParameter (BSQMODE, 1);
    engine->stepOn = { false, false };
    EXPECT_EQ (engine->advanceSequencer (8), 1);
    EXPECT_EQ (engine->currentStep, 0);
    EXPECT_EQ (engine->seqPhase, 0u);
}

TEST (EngineDelayTime, FoldsByOctavesIntoRange)
{
    const struct
    {
        Settings settings;
        double tempo;
        float expectedMs;
    } cases[] {
        { { { BCKSYNC, 1 }, { BCKDIV, 12 } }, 120, 1000 },
        { { { BCKSYNC, 1 }, { BCKDIV, 7 } }, 100, 400 },
        { { { BCKSYNC, 1 }, { BCKDIV, 0 } }, 240, 62.5f },
        { { { BCKSYNC, 1 }, { BCKDIV, 18 } }, 20, 1500 },
        { { { BCKSYNC, 1 }, { BCKDIV, 18 }, { BSTEP2, 12 } }, 20, 750 },
        { { { BDELAY, 1000 }, { BSTEP2, -24 } }, 120, 2000 },
        { { { BDELAY, 100 }, { BSTEP2, 24 } }, 120, 50 },
    };

    for (const auto& [settings, tempo, expectedMs] : cases)
    {
        const auto engine = makeEngine (settings);
        engine->tempo = tempo;
        EXPECT_FLOAT_EQ (traceDelayMs (*engine, 1).left.front(), expectedMs);
    }
}

TEST (EngineDelayTime, IsInRangeAtEveryTempo)
{
    using Limits = std::numeric_limits<double>;
    const auto engine = makeEngine ({ { BCKSYNC, 1 }, { BLGLIDE, 0.1f } });

    for (const auto tempo : { Limits::quiet_NaN(), Limits::infinity(), Limits::max(), 1e60, 1e-60, 0.0, -120.0 })
    {
        engine->tempo = tempo;
        EXPECT_THAT (traceDelayMs (*engine, 1).left.front(), testing::AllOf (testing::Ge (50), testing::Le (2532)));
    }
}

TEST (EngineDelayTime, GlidesExponentially)
{
    const auto engine = makeEngine ({ { BDELAY, 200 } });
    EXPECT_EQ (traceDelayMs (*engine, 1).left.back(), 200);

    setAll (*engine, { { BLGLIDE, 0.5f }, { BDELAY, 1200 } });
    EXPECT_NEAR (traceDelayMs (*engine, 100).left.back(), 1200 - 1000 * std::pow (1 - 0.012505, 100), 0.01);
}

TEST (EngineLfo, PeriodicShapesSwingSixPercentWithTheRightSideAhead)
{
    const std::pair<DelayEngine::LfoShape, double (*) (double)> shapes[] {
        { DelayEngine::LfoShape::triangle, [] (double turn) { return 1 - 4 * std::abs (turn - 0.5); } },
        { DelayEngine::LfoShape::sawtooth, [] (double turn) { return 2 * turn - 1; } },
        { DelayEngine::LfoShape::sine, [] (double turn) { return std::sin (twoPi * turn); } },
    };

    for (const auto& [shape, wave] : shapes)
    {
        const auto trace = traceLfo (shape, { { BLFOSPREAD, 90 } });

        for (const auto turn : { 0.1, 0.3, 0.6, 0.9 })
        {
            const auto chunk = static_cast<std::size_t> (turn * chunksPerSecond);
            EXPECT_NEAR (trace.left[chunk], 100 + 6 * wave (turn), 0.01);
            EXPECT_NEAR (trace.right[chunk], 100 + 6 * wave (std::fmod (turn + 0.25, 1)), 0.01);
        }
    }
}

TEST (EngineLfo, CanBeSteppedLimitedAndSwitchedOff)
{
    const auto levelsWith = [] (const Settings& settings)
    {
        const auto trace = traceLfo (DelayEngine::LfoShape::triangle, settings).left;
        return std::set (trace.begin(), trace.end());
    };

    const auto upperStepMs = 94 + 12 / std::pow (258.0f, 0.01f);
    EXPECT_THAT (levelsWith ({ { BLQUANT, 1 } }), ElementsAre (testing::FloatEq (94), testing::FloatEq (upperStepMs)));
    EXPECT_EQ (*levelsWith ({ { BDELAY, 50 } }).begin(), 50);
    EXPECT_THAT (levelsWith ({ { BMODULATION, 0 } }), ElementsAre (100));
}

TEST (EngineLfo, RandomShapeWandersSmoothlyWithinTwentyPercent)
{
    constexpr int seconds = 20;
    const auto [left, right] = traceLfo (DelayEngine::LfoShape::random, { { BLQUANT, 1 } }, seconds);
    const auto [lowest, highest] = std::ranges::minmax (left);

    EXPECT_NEAR (lowest, 82, 2);
    EXPECT_NEAR (highest, 118, 2);
    EXPECT_EQ (left, right);

    // A new level shows as a chunk that moves further than the one before. Five to ten are drawn in each LFO period.
    int numLevels = 0;

    for (std::size_t i = 2; i < left.size(); ++i)
    {
        const auto move = std::abs (left[i] - left[i - 1]);
        ASSERT_LE (move, 40 * 0.03f);
        numLevels += move > std::abs (left[i - 1] - left[i - 2]) + 1e-4f;
    }

    EXPECT_NEAR (numLevels, 7.5 * seconds, 2.5 * seconds);

    const auto spread = traceLfo (DelayEngine::LfoShape::random, { { BLQUANT, 1 }, { BLFOSPREAD, 180 } });
    EXPECT_NE (spread.left, spread.right);
}

TEST (EnginePhase, TakesTheLowBitsOfAnyValue)
{
    using Limits = std::numeric_limits<double>;

    const std::pair<double, std::uint32_t> cases[] {
        { 7.9, 7 },
        { -1.5, UINT32_MAX },
        { 0x1p32, 0 },
        { 0x1p32 + 5, 5 },
        { 0x1p70 + 0x1p30, quarterTurn },
        { Limits::infinity(), 0 },
        { Limits::quiet_NaN(), 0 },
    };

    for (const auto& [value, expected] : cases)
        EXPECT_EQ (delaycore::truncateToPhase (value), expected) << value;
}
} // namespace

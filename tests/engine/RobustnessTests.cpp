/*
 * Runs engines at extreme sample rates, on broken or huge samples and under parameter changes from
 * a second thread, then checks that the output stays finite or matches an engine left undisturbed.
 * The engines come from makeEngine, which sets the parameters before it prepares. Several
 * comparisons are exact, sample for sample, so they also need two fresh engines with equal
 * settings and input to give identical output.
 */
#include "tests/engine/Measurement.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace
{
using namespace measurement;
using Limits = std::numeric_limits<float>;

const Settings everythingOn {
    { BMIX, 0.5f }, { BFB, 0.5f },     { BFLTON, 1 },    { BHP, 20 },        { BHPQ, 0.8f },
    { BQ, 0.8f },   { BARTIFACTS, 1 }, { BNOISE, 0.2f }, { BMODULATION, 1 }, { BLFOMOD, 0.5f }
};

TEST (EngineRates, TheEchoIsHeardFromOneKilohertzToOneAndAHalfMegahertz)
{
    for (const auto sampleRate : { 1000.0f, 8000.0f, 11025.0f, 16000.0f, 20000.0f, 384000.0f, 1500000.0f })
    {
        const auto output = playMono (*makeEngine ({ { BDELAY, 50 } }, sampleRate), sine (200, quiet, 100, sampleRate));

        EXPECT_TRUE (isFinite (output)) << sampleRate;
        // The echo starts at 50 ms, which leaves 30 ms for the filters to settle. The tolerance is
        // wide because samples can miss the crests: at a rate of 1000 the input has only five
        // samples a period, the highest at 0.95 of the amplitude.
        EXPECT_NEAR (peak (between (output, 80, 100, sampleRate)) / quiet, 1, 0.4) << sampleRate;
    }
}

TEST (EngineRates, JumpsOfAFilterCannotPumpItToInfinity)
{
    // At this rate nothing smooths the jumps, and each one multiplies what the last left ringing.
    constexpr float sampleRate = 4000;
    const auto engine = makeEngine ({ { BFLTON, 1 }, { BDELAY, 50 } }, sampleRate);

    for (int jump = 0; jump < 200; ++jump)
    {
        engine->setParameter (BCUTOFF, jump % 2 == 0 ? 20.0f : 20000.0f);
        ASSERT_TRUE (isFinite (playMono (*engine, sine (500, 0.5f, 4, sampleRate)))) << jump;
    }
}

TEST (EngineRates, TheClockTicksAtLeastOnceIn127Samples)
{
    constexpr float sampleRate = 1500000;
    const auto output =
        playMono (*makeEngine ({ { BDELAY, 2532 }, { BSHORT, 1 } }, sampleRate), click (90, sampleRate));

    // BSHORT cuts the delay to a sixteenth (800 to 50 ms in EngineEcho), so 2532 ms would arrive
    // near 158 ms, past the end of this 90 ms buffer. With at most 127 samples to a tick, the echo
    // comes early enough to be found.
    EXPECT_NEAR (static_cast<double> (peakPosition (output)), 127 * DelayEngine::Channel::shortLoop + 400, 400);
}

TEST (EngineRates, NonsenseRatesAreSurvived)
{
    // The sine keeps the default rate, because toSamples cannot turn an infinite or NaN rate into
    // a length.
    for (const auto sampleRate : { 0.0f, -44100.0f, 1.0e20f, Limits::infinity(), Limits::quiet_NaN() })
        EXPECT_TRUE (isFinite (playMono (*makeEngine (everythingOn, sampleRate), sine (440, 1, 10)))) << sampleRate;
}

TEST (EngineRates, PreparingOneEngineLeavesAnotherAlone)
{
    const auto expected = playMono (*makeEngine(), click (120));
    const auto engine = makeEngine();
    const auto other = makeEngine ({}, 192000);

    EXPECT_EQ (playMono (*engine, click (120)), expected);
}

TEST (EngineRates, PreparingAgainEmptiesTheDelayAndKeepsTheSettings)
{
    const Settings settings { { BMIX, 0.5f }, { BFB, 1 }, { BPOST, -6 }, { BFLTON, 1 }, { BCUTOFF, 900 } };
    const auto engine = makeEngine (settings, 96000);
    play (*engine, sine (440, 1, 300), sine (550, 1, 300));
    engine->prepare (rate);

    const auto again = play (*engine, click (250)), fresh = play (*makeEngine (settings), click (250));
    EXPECT_EQ (again.left, fresh.left);
    EXPECT_EQ (peak (again.right), 0);
}

TEST (EngineInput, NonFiniteSamplesCountAsSilence)
{
    auto clean = sine (440, 0.5f, 150), spoilt = clean;

    for (std::size_t n = 100; const auto value : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity() })
    {
        n += 35;
        spoilt[n] = value;
        clean[n] = 0;
    }

    const auto output = play (*makeEngine (everythingOn), spoilt, spoilt);
    const auto expected = play (*makeEngine (everythingOn), clean, clean);
    // Equality also rules out NaN in the output, since NaN never equals itself.
    EXPECT_EQ (output.left, expected.left);
    EXPECT_EQ (output.right, expected.right);
    EXPECT_EQ (playMono (*makeEngine (everythingOn), spoilt), playMono (*makeEngine (everythingOn), clean));
}

TEST (EngineInput, TheLargestSamplesAreRecoveredFrom)
{
    const Settings loud { { BMIX, 0.5f }, { BPRE, 36 }, { BPOST, 36 }, { BARTIFACTS, 1 }, { BCLKAD, 1 } };
    const auto engine = makeEngine (loud);
    // A setting of 36 is a gain of 64, so samples this large would overflow a float when
    // multiplied by it. The silence that follows lasts three times the 100 ms delay, so that the
    // line can empty before the comparison.
    EXPECT_TRUE (isFinite (playMono (*engine, sine (3000, Limits::max(), 20))));
    EXPECT_TRUE (isFinite (playMono (*engine, silence (300))));

    const auto expected = peak (playMono (*makeEngine (loud), click (120)));
    EXPECT_NEAR (peak (playMono (*engine, click (120))) / expected, 1, 0.01);
}

TEST (EngineThreads, ParametersMayChangeWhileItPlaysOrPrepares)
{
    const auto engine = makeEngine (everythingOn);
    const auto& table = DelayEngine::parameterInfoTable;

    std::thread editor (
        [&]
        {
            // The last round, 500, is even and sets the maximum, which is what the final loop
            // expects to find once the thread has been joined.
            for (int round = 1; round <= 500; ++round)
                for (int index = 0; const auto& info : table)
                    engine->setParameter (index++, round % 2 == 0 ? info.maximum : info.minimum);
        });

    for (int round = 0; round < 20; ++round)
    {
        engine->prepare (round % 2 == 0 ? 44100 : rate);
        // Keep this an EXPECT: an ASSERT would return before the join, and destroying a running
        // std::thread ends the program.
        EXPECT_TRUE (isFinite (play (*engine, sine (440, 0.5f, 10)).left));
    }

    editor.join();

    for (std::size_t index = 0; index < table.size(); ++index)
        EXPECT_EQ (engine->params[index], table[index].maximum) << table[index].identifier;
}
} // namespace

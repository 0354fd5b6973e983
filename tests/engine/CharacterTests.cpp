#include "tests/engine/Measurement.h"

#include <gmock/gmock.h>

namespace
{
using namespace measurement;
using Channel = DelayEngine::Channel;

struct LoneChannel
{
    LoneChannel() { channel.prepare (rate); }

    delaycore::InterpolationTable table;
    Channel channel { table };
};

/** The delay time at which the line's clock runs at this rate. */
float delayMsForClock (float clockHz)
{
    return Channel::longLoop * 1000 / clockHz;
}

TEST (SoftClipper, BendsFromItsKneesToItsLimits)
{
    // A parabola that levels out at the limit ends twice as far from the knee, and at the limit's input has come 3/4.
    const auto atLimit = [] (float limit, float knee) { return knee + 0.75f * (limit - knee); };

    const struct
    {
        float drive, input, expected;
    } cases[] {
        { 0, 0.1f, 0.1f },
        { 0, -0.29f, -0.29f },
        { 0, 0.7f, atLimit (0.7f, 0.10395f) },
        { 0, -0.5f, atLimit (-0.5f, -0.297f) },
        { 0, 1.3f, 0.7f },
        { 0, -0.8f, -0.5f },
        { 0.5f, 100, 0.4f },
        { 0.5f, -100, -0.3f },
        { 1, 0.2f, 0.1f },
        { 1, -0.2f, -0.1f },
    };

    for (const auto& [drive, input, expected] : cases)
    {
        delaycore::SoftClipper clipper;
        clipper.setDrive (drive);

        // The filter before the curve has a gain of 1.75 once it has settled.
        Signal samples (41, input / 1.75f);
        clipper.process (samples);
        EXPECT_THAT (Excerpt (samples).last (5), testing::Each (testing::FloatNear (expected, 1e-6f))) << input;
    }
}

TEST (EngineCharacter, DriveSquaresOffALoudSine)
{
    const auto fundamental = [] (const Settings& settings, float amplitude)
    { return amplitudeAt (between (playMono (*makeEngine (settings), sine (500, amplitude, 200)), 150, 200), 500); };

    // A square wave's fundamental is 2 / pi of the distance between its levels.
    const auto clean = fundamental ({ { BDRIVE, 1 } }, 1000);
    EXPECT_NEAR (clean, (0.7 + 0.5) * 2 / std::numbers::pi, 0.03);
    EXPECT_NEAR (fundamental ({ { BDRIVE, 1 }, { BARTIFACTS, 1 } }, 1000) / clean, (0.1 + 0.1) / (0.7 + 0.5), 0.001);
}

TEST (EngineCharacter, NoiseFollowsTheSignalUpToALimit)
{
    const auto lone = std::make_unique<LoneChannel>();
    auto& channel = lone->channel;
    channel.setClockRate (9000);
    channel.noiseLevel = 100;
    channel.noiseFilter = 1;

    for (const auto& [input, followed] : { std::pair { 0.0f, 0.0f }, { 0.04f, 0.2f }, { 4.0f, 0.6f } })
    {
        Signal noise;

        for (int i = 0; i < 200; ++i)
        {
            Signal chunk (DelayEngine::maxChunkSize, input);
            channel.addSignalNoise (chunk.data(), DelayEngine::maxChunkSize);
            noise.push_back (chunk.back() - input);
        }

        const auto amplitude = (9.0f / 9000 + 0.0004f) * followed * 100 * 1.03f;
        EXPECT_THAT (noise, testing::Each (testing::AnyOf (testing::FloatNear (amplitude, 1e-6f),
                                                           testing::FloatNear (-amplitude, 1e-6f))));
        EXPECT_LE (amplitudeAt (noise, 0), amplitude / 2);
    }
}

TEST (EngineCharacter, NoiseGrowsWithTheSquareOfItsSetting)
{
    const auto hiss = [] (const Settings& settings)
    { return amplitudeAt (between (playMono (*makeEngine (settings), sine (100, quiet, 300)), 200, 300), 2030); };

    const auto half = hiss ({ { BNOISE, 0.25f }, { BARTIFACTS, 1 } });
    EXPECT_NEAR (hiss ({ { BNOISE, 0.5f }, { BARTIFACTS, 1 } }) / half, 4, 0.1);
    EXPECT_LT (hiss ({ { BNOISE, 1 } }), half / 20);
    EXPECT_LT (hiss ({ { BNOISE, 0.25f }, { BARTIFACTS, 1 }, { BNSFLT, 0 } }), half / 2);
}

TEST (EngineCharacter, TheClockLeaksAtHalfItsRateAndFadesOutAboveThirtyKilohertz)
{
    constexpr float highRate = 192000;

    for (const auto& [clockHz, fade] : { std::pair { 8000.0f, 1.0 }, { 35000.0f, 0.5 }, { 41000.0f, 0.0 } })
    {
        const auto engine = makeEngine (
            { { BARTIFACTS, 1 }, { BCLKAD, 0.5f }, { BF4, 0 }, { BDELAY, delayMsForClock (clockHz) } }, highRate);
        const auto output = playMono (*engine, silence (40, highRate));

        // The open low-pass, two one-pole sections with their zeros at half the rate, takes a share at this pitch.
        const auto z = std::polar (1.0, twoPi * clockHz / 2 / highRate);
        const auto s = 2 * std::sin (std::numbers::pi * 20000 / highRate);
        const auto lowPass = std::norm (s / 2 * (z + 1.0) / (z - (1 - s)));
        const auto squareWave = 0.15 * 0.25 * 0.2 * fade * 4 / std::numbers::pi;

        EXPECT_NEAR (amplitudeAt (between (output, 20, 40, highRate), clockHz / 2, highRate), squareWave * lowPass,
                     1e-4);
    }
}

TEST (EngineCharacter, ClockModMirrorsTheSignalAboutAQuarterOfTheClock)
{
    const auto mirrorImage = [] (float depth)
    {
        const auto engine =
            makeEngine ({ { BARTIFACTS, 1 }, { BADCLK, depth }, { BSHORT, 1 }, { BDELAY, delayMsForClock (8000) } });
        const auto output = playMono (*engine, sine (1000, quiet, 250));
        return amplitudeAt (between (output, 200, 250), 3000) / amplitudeAt (between (output, 200, 250), 1000);
    };

    EXPECT_LT (mirrorImage (0), 1e-4);
    EXPECT_GT (mirrorImage (1), 0.05);
    EXPECT_NEAR (mirrorImage (1) / mirrorImage (0.5f), 2, 0.01);
}

TEST (EngineChannel, TwoTogetherSoundAsTwoInTurn)
{
    const auto makeCrossedPair = []
    {
        auto pair = std::make_unique<std::array<LoneChannel, 2>>();

        for (std::size_t side = 0; side < 2; ++side)
        {
            auto& channel = (*pair)[side].channel;
            channel.feedbackSource = &(*pair)[1 - side].channel.feedbackRing;
            channel.feedbackTarget = 1;
            channel.noiseLevel = 10;
            channel.lowPassTarget = side == 0 ? 900.0f : 5000.0f;
            channel.highPassTarget = side == 0 ? 100.0f : 300.0f;
            channel.setLoopLength (Channel::shortLoop);
            channel.setClockRatio (side == 0 ? 0.7 : 1.3);
        }

        return pair;
    };

    const auto together = makeCrossedPair(), inTurn = makeCrossedPair();
    const auto input = sine (700, 0.5f, 100);
    constexpr int size = 5;

    for (std::size_t start = 0; start < input.size(); start += size)
    {
        Channel::Job jobs[] { { (*together)[0].channel }, { (*together)[1].channel } };
        std::copy_n (&input[start], size, jobs[0].samples.begin());
        Channel::processTogether (jobs, size);

        Signal left (size), right (size);
        ASSERT_EQ ((*inTurn)[0].channel.process (&input[start], left.data(), size), jobs[0].numClocked);
        ASSERT_EQ ((*inTurn)[1].channel.process (right.data(), right.data(), size), jobs[1].numClocked);
        ASSERT_TRUE (std::equal (left.begin(), left.end(), jobs[0].samples.begin()));
        ASSERT_TRUE (std::equal (right.begin(), right.end(), jobs[1].samples.begin()));
    }

    EXPECT_GT (peak ((*together)[1].channel.feedbackRing.read (DelayEngine::maxChunkSize)), 0.01);
}
} // namespace

/*
 * Compares what the engine plays with predictions worked out here: arrival times, gains, pitches
 * and routing. WetPath multiplies the magnitudes of the filters along the wet path at one
 * frequency, and spectrumAt measures the same quantity from the engine's response to a click. The
 * signals mostly stay at the level quiet, where the path is linear and gains may simply be
 * multiplied. Time windows such as 100 to 200 ms rest on makeEngine's default delay of 100 ms.
 */
#include "tests/engine/Measurement.h"

#include <gmock/gmock.h>

namespace
{
using namespace measurement;
using Complex = std::complex<double>;

/** Each of the two kernels holds the signal up by about half its 16 taps, and the filters by a little more. */
constexpr double kernelSamples = 16;
constexpr double filterMs = 0.4;

/** The wet path as its parts' transfer functions predict it, for a quiet sine. */
struct WetPath
{
    double hz;
    double sampleRate = rate;
    // Belongs to the default delay of 100 ms, in which 16384 ticks pass. The tests that use
    // WetPath leave BDELAY alone for this reason.
    double clockHz = 163840;

    Complex delayAt (double samplingHz) const { return std::polar (1.0, -twoPi * hz / samplingHz); }

    // The numerators are scaled for a gain of 1 in the passband. At 0 Hz z is 1, and the low-pass
    // gives s * s over s * s; at half the sample rate z is -1, and the high-pass gives 4 - s * s -
    // 2 * r over the same. A q of 1 would leave no damping, as r becomes 0.
    double resonant (double cornerHz, double q, bool isHighPass = false) const
    {
        const auto z = delayAt (sampleRate);
        const auto s = 2 * std::sin (std::numbers::pi * cornerHz / sampleRate);
        const auto r = (1 - q) * (2 - s) * s;
        const auto numerator = isHighPass ? (4 - s * s - 2 * r) * std::norm (1.0 - z) : s * s * std::norm (1.0 + z);
        return numerator / 4 / std::abs ((1.0 - z) * (1.0 - (1 - r) * z) + s * s * z);
    }

    /** All but the filters that come after the delay line. */
    double line() const
    {
        const auto z = delayAt (sampleRate);
        const auto tick = delayAt (clockHz);
        // Both constants are per sample at 96000 and are raised to keep the same decay in time: at
        // 48000 the leak becomes 0.995 squared, about 0.990.
        const auto leak = std::pow (0.995, 96000 / sampleRate);
        const auto pole = std::pow (0.8125, 96000 / sampleRate);
        const auto softening = sampleRate < 60000 ? 0.89 + 0.11 * z : 1;

        const auto decayBand = (1 - pole) * (1.0 - z) * softening / ((1.0 - leak * z) * (1.0 - pole * z));
        const auto clipFilter = (1.0 + 0.75 * tick) / (2.0 - tick);
        // At low frequencies the first two factors come close to 1 - z, so the steps taken at each
        // tick, summed by the leaky sum, give back the level.
        const auto staircase = (1.0 - tick) * (clockHz / sampleRate) / (1.0 - leak * z);
        return resonant (2700, 0) * resonant (3400, 0) * std::abs (decayBand * 0.5 * clipFilter * staircase);
    }

    double withOpenFilters() const { return line() * resonant (20000, 0) * resonant (3600, 0); }
};

TEST (EngineEcho, ArrivesAfterTheSetTime)
{
    const struct
    {
        Settings settings;
        float sampleRate;
        double expectedMs;
    } cases[] {
        { { { BDELAY, 50 } }, 44100, 50 },
        { { { BDELAY, 400 } }, 48000, 400 },
        { { { BDELAY, 123 } }, 192000, 123 },
        { { { BDELAY, 2532 } }, 22050, 2532 },
        { { { BCKSYNC, 1 }, { BCKDIV, 6 } }, 48000, 250 },
        { { { BDELAY, 800 }, { BSHORT, 1 } }, 48000, 50 },
    };

    for (const auto& [settings, sampleRate, expectedMs] : cases)
    {
        const auto output = playMono (*makeEngine (settings, sampleRate), click (expectedMs + 10, sampleRate));
        // The kernels' delay is fixed in samples, not in time. At 22050 its 16 samples last 0.73
        // ms, far more than the 0.2 ms of tolerance, so it has to be taken off first.
        const auto arrivalMs = (static_cast<double> (peakPosition (output)) - kernelSamples) * 1000 / sampleRate;
        EXPECT_NEAR (arrivalMs, expectedMs + filterMs / 2, filterMs / 2);
    }
}

TEST (EngineEcho, HasTheFrequencyResponseOfItsFilters)
{
    for (const auto sampleRate : { 48000.0f, 96000.0f })
    {
        const auto respond = [&] (const Settings& settings)
        { return playMono (*makeEngine (settings, sampleRate), click (200, sampleRate)); };

        // The cutoffs of 500 must have no effect here, because BFLTON is not set; the prediction
        // keeps the corner at 20000.
        const auto open = respond ({ { BCUTOFF, 500 }, { BHP, 500 } });
        const auto withoutPost = respond ({ { BF4, 0 } });
        const auto filtered =
            respond ({ { BCUTOFF, 2000 }, { BQ, 0.8f }, { BHP, 300 }, { BHPQ, 0.6f }, { BFLTON, 1 } });

        for (const auto hz : { 100.0, 300.0, 1000.0, 2000.0, 4000.0 })
        {
            SCOPED_TRACE (testing::Message() << hz << " Hz at " << sampleRate);
            const WetPath path { hz, sampleRate };
            // A single sample of height quiet has a flat spectrum of that height, so the division
            // leaves the gain. The response ends at 200 ms, before a second echo could add to it.
            const auto gainOf = [&] (const Signal& response) { return spectrumAt (response, hz / sampleRate) / quiet; };
            // The filters use 0.95 of the q that is set: 0.8 becomes 0.76 and 0.6 becomes 0.57.
            const auto filters = path.resonant (2000, 0.76) * path.resonant (3600, 0) * path.resonant (300, 0.57, true);

            EXPECT_NEAR (gainOf (open) / path.withOpenFilters(), 1, 0.01);
            EXPECT_NEAR (gainOf (withoutPost) / (path.line() * path.resonant (20000, 0)), 1, 0.01);
            EXPECT_NEAR (gainOf (filtered) / (path.line() * filters), 1, 0.01);
        }
    }
}

TEST (EngineEcho, StaysCleanAcrossTheEndOfTheRingInChunksOfAnySize)
{
    // At 50 ms the ring comes round every 200 ms.
    const auto engine = makeEngine ({ { BDELAY, 50 } });
    auto signal = sine (1000, quiet, 450);

    // The sizes run from 1 to 8 and start over, 36 samples a cycle. The 450 ms are 21600 samples,
    // exactly 600 cycles; another length could leave a few input samples unprocessed at the end,
    // and the peak below would count them.
    for (std::size_t start = 0, size = 1; start + size <= signal.size(); start += size, size = size % 8 + 1)
        engine->processMonoChunked (&signal[start], &signal[start], static_cast<int> (size));

    // Three neighbouring samples of a pure sine obey x[n - 1] + x[n + 1] = 2 cos (w) x[n].
    for (auto n = toSamples (100); n < toSamples (440); ++n)
        ASSERT_NEAR (signal[n - 1] + signal[n + 1], 2 * std::cos (twoPi * 1000 / rate) * signal[n], quiet / 2000) << n;

    // Silence would satisfy the sine's recurrence too, so the level is checked separately.
    EXPECT_GT (peak (signal), quiet / 2);
}

TEST (EngineEcho, RepeatsAtTheFeedbackGainOneRingLater)
{
    const auto output = playMono (*makeEngine ({ { BFB, 1.5f } }), click (300));
    const auto first = between (output, 100, 200), second = between (output, 200, 300);

    EXPECT_NEAR (spectrumAt (second, 500 / rate) / spectrumAt (first, 500 / rate),
                 1.5 * WetPath { 500 }.withOpenFilters(), 0.01);
    // Each position counts from the start of its own excerpt, so the 100 ms between them drop out
    // and only the extra 272 to 288 samples remain.
    EXPECT_NEAR (static_cast<double> (peakPosition (second) - peakPosition (first)), 256 + kernelSamples + 8, 8);
}

TEST (EnginePitch, StepsTransposeWhatTheLineHolds)
{
    for (const auto& [semitones, ratio] : { std::pair { 12.0f, 2.0 }, { -12.0f, 0.5 }, { 7.0f, 1.4983 } })
    {
        const auto engine = makeEngine ({ { BDELAY, 400 }, { BSQMODE, 1 }, { BSTEP1, semitones } });
        // Stops the sequence so that the line fills at the first step, unpitched. Moving seqPhase
        // to the first boundary then starts the step set by BSTEP1. The silence is short enough
        // that even at double speed, 300 ms of material, the output still comes from the 400 ms
        // already held.
        engine->seqPhaseIncrement = 0;
        playMono (*engine, sine (400, quiet, 500));

        engine->seqPhase = engine->stepBoundaries[0];
        const auto output = playMono (*engine, silence (150));
        const auto stepped = between (output, 50, 150);

        EXPECT_NEAR (amplitudeAt (stepped, 400 * ratio) / peak (stepped), 1, 0.02) << semitones;
        EXPECT_GT (peak (stepped), quiet / 2);
    }
}

TEST (EngineRouting, KeepsTheSidesApartOrSumsThem)
{
    const auto apart = play (*makeEngine(), click (120));
    EXPECT_GT (peak (apart.left), 0);
    EXPECT_EQ (peak (apart.right), 0);
    EXPECT_EQ (play (*makeEngine(), silence (120), click (120)).right, apart.left);

    const auto summed = play (*makeEngine ({ { BSTEREO, 0 } }), silence (120), click (120));
    EXPECT_EQ (summed.left, summed.right);
    EXPECT_FLOAT_EQ (peak (summed.left), peak (apart.left) / 2);

    for (const auto stereo : { 0.0f, 1.0f })
        EXPECT_EQ (playMono (*makeEngine ({ { BSTEREO, stereo } }), click (120)), apart.left);
}

TEST (EngineRouting, OneBufferCanBeBothInputsAndAnOutput)
{
    auto shared = sine (440, quiet, 120), right = silence (120);
    // Worked out first, from copies, because the call below overwrites shared. An engine that
    // wrote the left output before reading the right input would differ here.
    const auto expected = play (*makeEngine ({ { BMIX, 0.5f } }), shared, shared);

    makeEngine ({ { BMIX, 0.5f } })
        ->processStereoChunked (shared.data(), shared.data(), shared.data(), right.data(),
                                static_cast<int> (right.size()));

    EXPECT_EQ (shared, expected.left);
    EXPECT_EQ (right, expected.right);
}

TEST (EnginePingPong, AlternatesAndAppliesTheFeedbackOncePerPair)
{
    const auto [left, right] = play (*makeEngine ({ { BPING, 1 }, { BFB, 0.4f } }), silence (500), click (500));
    const auto pass = WetPath { 500 }.withOpenFilters();
    auto expected = 0.5 * quiet;

    for (int repeat = 1; repeat <= 4; ++repeat)
    {
        const auto onLeft = repeat % 2 == 1;
        const auto levelIn = [&] (const Signal& side)
        { return spectrumAt (between (side, 100 * repeat, 100 * repeat + 100), 500 / rate); };

        // The click enters at half level, and the feedback gain first applies on the third repeat.
        // In units of quiet the levels are 0.5, 0.5, 0.2 and 0.2, times one more pass each time.
        expected *= pass * (repeat == 3 ? 0.4 : 1);
        EXPECT_NEAR (levelIn (onLeft ? left : right) / expected, 1, 0.02) << repeat;
        EXPECT_NEAR (levelIn (onLeft ? right : left) / expected, 0, 0.001) << repeat;
    }
}

TEST (EnginePingPong, OnAMonoBusRepeatsOnceAndThenFallsSilent)
{
    const auto engine = makeEngine ({ { BFB, 1 } });
    playMono (*engine, sine (1000, 0.5f, 200));
    setAll (*engine, { { BPING, 1 }, { BSTEREO, 0 } });
    playMono (*engine, silence (200));

    const auto output = playMono (*engine, click (300));
    EXPECT_GT (peak (between (output, 100, 110)), quiet / 20);
    EXPECT_LT (peak (between (output, 190, 300)), 1e-7);
}

TEST (EngineMix, DelaysTheDrySignalAndScalesBothPaths)
{
    const auto fullWet = peak (playMono (*makeEngine(), click (120)));

    // A mix of m gives the dry path 1 - m * m and the wet path 1 - (1 - m) * (1 - m), so 0.2 gives
    // 0.96 and 0.36. BPRE at 6 doubles the wet path alone, while BPOST at -36 divides both by 64.
    const struct
    {
        Settings settings;
        float dry, wet;
    } cases[] {
        { { { BMIX, 0 } }, 1, 0 },
        { { { BMIX, 0.5f } }, 0.75f, 0.75f },
        { { { BMIX, 0.2f }, { BPRE, 6 } }, 0.96f, 0.36f * 2 },
        { { { BMIX, 0.2f }, { BPOST, -36 } }, 0.96f / 64, 0.36f / 64 },
    };

    for (const auto& [settings, dry, wet] : cases)
    {
        const auto output = play (*makeEngine (settings), silence (120), click (120)).right;
        // The dry click comes 18 samples late at 48000, and 24 late at 192000 as checked below.
        EXPECT_FLOAT_EQ (output[18], dry * quiet);
        EXPECT_FLOAT_EQ (peak (between (output, 100, 120)), wet * fullWet);
    }

    EXPECT_EQ (peakPosition (playMono (*makeEngine ({ { BMIX, 0 } }, 192000), click (1, 192000))), 24u);
}

TEST (EngineMix, RampsAChangeOfGain)
{
    const auto engine = makeEngine ({ { BMIX, 0 } });
    engine->setParameter (BPOST, 6);

    constexpr int numChunks = 100;
    const auto output = playMono (*engine, Signal (numChunks * DelayEngine::maxChunkSize, 1));
    // The gain moves from 1 towards 2 and covers 1/128 of the remaining way in each chunk, so
    // after 100 chunks it has reached about 1.54. The input is a constant 1, so the last sample is
    // the gain itself.
    EXPECT_NEAR (output.back(), 2 - std::pow (127.0 / 128, numChunks), 1e-5);
}
} // namespace

#include "tests/engine/Measurement.h"

#include <gmock/gmock.h>

namespace
{
using namespace measurement;
using Stage = DelayEngine::FilterStage;

constexpr float corner = 0.1f;
constexpr double root2 = std::numbers::sqrt2;

/** The gains at DC, at the corner and at half the sample rate. */
using Gains = std::array<double, 3>;

Signal getImpulseResponse (Stage stage, int length)
{
    Signal signal (static_cast<std::size_t> (length));
    signal.front() = 1;
    stage.process (signal.data(), signal.data(), length);
    return signal;
}

void expectGains (const Stage& stage, const Gains& expected)
{
    const auto response = getImpulseResponse (stage, 1000);
    const Gains measured { spectrumAt (response, 0), spectrumAt (response, corner), spectrumAt (response, 0.5) };
    EXPECT_THAT (measured, testing::Pointwise (testing::DoubleNear (1e-3), expected));
}

TEST (FilterStage, PrewarpedDesignsHaveTheGainsOfTheirPrototypes)
{
    // At the corner s = j, so the shelf (s^2 + sqrt (2 V) s + V) / (s^2 + s / q + 1) has a gain of q sqrt (V^2 + 1).
    const auto shelfCorner = 2 * std::sqrt (101.0);

    const struct
    {
        int type;
        float q, gainDb;
        Gains gains;
    } designs[] {
        { Stage::butterworthLowPass, 0, 0, { 1, 1 / root2, 0 } },
        { Stage::butterworthHighPass, 0, 0, { 0, 1 / root2, 1 } },
        { Stage::bandPass, 0, 0, { 0, 1 / root2, 0 } },
        { Stage::peaking, 2, 20, { 1, 10, 1 } },
        { Stage::peaking, 2, -20, { 1, 0.1, 1 } },
        { Stage::lowShelf, 2, 20, { 10, shelfCorner, 1 } },
        { Stage::lowShelf, 2, -20, { 0.1, 1 / shelfCorner, 1 } },
        { Stage::highShelf, 2, 20, { 1, shelfCorner, 10 } },
        { Stage::highShelf, 2, -20, { 1, 1 / shelfCorner, 0.1 } },
        { Stage::dampedLowPass, 1.25f, 0, { 1, 2, 0 } },
        { 12, 2, 20, { 1, 1, 1 } },
    };

    for (const auto& [type, q, gainDb, gains] : designs)
    {
        SCOPED_TRACE (testing::Message() << "type " << type << " at " << gainDb << " dB");
        Stage stage;
        stage.design (type, corner, q, gainDb);
        expectGains (stage, gains);
    }
}

TEST (FilterStage, ResonantDesignsHaveTheirGains)
{
    // At the corner the denominator's magnitude is (1 - q) (2 - s) s^2, and that of 1 + 1/z is sqrt (4 - s^2).
    constexpr float q = 0.75f;
    const auto s = 2 * std::sin (std::numbers::pi * corner);
    const auto damping = (1 - q) * (2 - s) * s;
    const auto lowPassCorner = (2 + s) / (4 * (1 - q));

    const std::pair<int, Gains> designs[] {
        { Stage::resonantLowPass, { 1, lowPassCorner, 0 } },
        { Stage::dampedLowPass, { 1, lowPassCorner, 0 } },
        { 11, { 1, lowPassCorner, 0 } },
        { Stage::resonantHighPass, { 0, (4 - s * s - 2 * damping) / 4 * s / damping, 1 } },
        { Stage::resonantAllPass, { 1, 1, 1 } },
        { Stage::resonantBandPass, { 0, std::sqrt (4 - s * s) / (2 * (1 - q)), 0 } },
        { Stage::butterworthHighPass, { 0, 1 / root2, 1 } },
        { Stage::peaking, { 1, 1, 1 } },
    };

    for (const auto& [type, gains] : designs)
    {
        SCOPED_TRACE (type);
        Stage stage;
        stage.designResonant (type, corner, q);
        expectGains (stage, gains);
    }
}

TEST (FilterStage, ClearingKeepsTheDesignAndResettingDropsIt)
{
    Stage stage;
    stage.designResonant (Stage::resonantLowPass, 1.0f / 6, 0);
    stage.processSample (100);
    stage.processSample (100);

    stage.clearState();
    EXPECT_THAT (getImpulseResponse (stage, 4),
                 testing::Pointwise (testing::FloatNear (1e-6f), Signal { 0.25f, 0.5f, 0.25f, 0 }));

    stage.reset();
    EXPECT_THAT (getImpulseResponse (stage, 3), testing::ElementsAre (1, 0, 0));
}

TEST (FilterStage, DesignsBeyondHalfTheRateStayStable)
{
    for (const auto type : { Stage::butterworthLowPass, Stage::resonantLowPass })
    {
        Stage stage;
        stage.designResonant (type, 1.25f, 0);
        const auto response = getImpulseResponse (stage, 20000);

        EXPECT_TRUE (isFinite (response));
        EXPECT_NEAR (spectrumAt (response, 0.4), 1, 0.01);
    }
}

TEST (FilterStage, RoundingNeverPutsAPoleOnOrBeyondOne)
{
    for (float hz = 20; hz < 100; ++hz)
    {
        Stage stage;
        stage.designResonant (Stage::resonantHighPass, hz / 1536000, 0.5f);
        ASSERT_LT (static_cast<double> (stage.a1) + stage.a2, 1) << hz;
    }
}
} // namespace

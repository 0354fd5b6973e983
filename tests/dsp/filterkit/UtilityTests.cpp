#include "dsp/filterkit/Biquad.h"
#include "dsp/filterkit/LevelFollower.h"
#include "dsp/filterkit/ShapingCurves.h"
#include "dsp/filterkit/ValueRange.h"
#include "dsp/filterkit/ValueText.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
TEST (ShapingCurves, TakeTheirKnownValues)
{
    namespace shaping = XLV::shaping;
    constexpr std::array inputs { -2.0f, -0.5f, 0.0f, 1.0f, 1.5f };

    const struct
    {
        juce::Biquad::Shaper curve;
        std::array<float, inputs.size()> outputs;
    } curves[] {
        { shaping::identity, inputs },
        { shaping::magnitude, { 2.0f, 0.5f, 0.0f, 1.0f, 1.5f } },
        { shaping::doubledPositivePart, { 0.0f, 0.0f, 0.0f, 2.0f, 3.0f } },
        { shaping::exponential, { -4.8948f, -3.0956f, 0.0f, 29.4648f, 85.4856f } },
        { shaping::hardClip, { -1.0f, -0.5f, 0.0f, 1.0f, 1.0f } },
        { shaping::cubicSoftClip, { -1.0f, -0.6875f, 0.0f, 1.0f, 1.0f } },
        { shaping::hyperbolicTangent, { -0.9640f, -0.4621f, 0.0f, 0.7616f, 0.9051f } },
    };

    for (const auto& row : curves)
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_NEAR (row.curve (inputs[i]), row.outputs[i], 1.0e-3f)
                << "row " << &row - curves << ", " << inputs[i];
}

TEST (LevelFollower, StepsByTheEntryForItsInputAndDirection)
{
    constexpr double noFloor = -1.0e6;

    const struct
    {
        const char* what;
        double level, input, floor, result;
    } steps[] {
        { "rising, entry 1", 0.0, 0.9, noFloor, 0.8 * 0.9 },
        { "falling, entry 1", 2.0, 0.5, noFloor, 0.4 * 0.5 + 0.6 * 2.0 },
        { "below the table", 0.0, -4.0, noFloor, 0.5 * -4.0 },
        { "far above the table", 0.0, 1.0e12, noFloor, 0.7e12 },
        { "beyond the shorter table", 9.0, 1.0, noFloor, 1.0 },
        { "on the floor", -10.0, -10.0, -10.0, -10.0 },
        { "24 below the floor", -34.0, -34.0, -10.0, -22.0 },
        { "100 below the floor", -100.0, -100.0, 0.0, -24.0 * 100.0 / 124.0 },
    };

    XLV::LevelFollower follower;
    follower.setTables (2, 3, { 0.1, 0.2, 0.3, 0.4 }, { 0.5, 0.6 });

    for (const auto& step : steps)
    {
        follower.setLevel (step.level);
        EXPECT_NEAR (follower.follow (step.input, step.floor), step.result, 1.0e-3) << step.what;
    }

    EXPECT_DOUBLE_EQ (follower.follow (-50.0, noFloor), 0.9 * -50.0 + 0.1 * -100.0)
        << "the floor limits only the result";
}

TEST (ValueText, ShowsTheDigitsThatMatter)
{
    const std::pair<std::string, const char*> texts[] {
        { XLV::formatDecibels (0.5), "0.500 dB" },    { XLV::formatDecibels (-1.0), "-1.00 dB" },
        { XLV::formatDecibels (5.0), "5.00 dB" },     { XLV::formatDecibels (10.0), "10.0 dB" },
        { XLV::formatDecibels (-12.34), "-12.3 dB" }, { XLV::formatFixed3 (1234.56789), "1234.568" },
        { XLV::formatHertz (440.9), "440 Hz" },       { XLV::formatInteger (-2.9), "-2" },
        { XLV::formatInteger (-0.5), "0" },
    };

    for (const auto& [text, expected] : texts)
        EXPECT_EQ (text, expected);
}

TEST (ValueRange, MapsOnEachScale)
{
    using Range = XLV::ValueRange;

    const struct
    {
        double (Range::*map) (double) const noexcept;
        Range range;
        double from, to;
    } mappings[] {
        { &Range::linearNormalise, { -10.0, 30.0 }, 0.0, 0.25 },
        { &Range::linearNormalise, { -10.0, 30.0 }, 50.0, 1.5 },
        { &Range::linearFromNormalised, { -10.0, 30.0 }, 0.75, 20.0 },
        { &Range::roundedLinearFromNormalised, { 0.0, 3.0 }, 0.5, 2.0 },
        { &Range::roundedLinearFromNormalised, { -3.0, 0.0 }, 0.5, -1.0 },
        { &Range::log2Normalise, { 4.0, 12.0 }, 64.0, 0.25 },
        { &Range::logBase15Normalise, { 20.0, 20000.0 }, 200.0, 1.0 / 3.0 },
        { &Range::logBase15FromNormalised, { 20.0, 20000.0 }, 2.0 / 3.0, 2000.0 },
    };

    for (const auto& row : mappings)
        EXPECT_NEAR ((row.range.*row.map) (row.from), row.to, 1.0e-9) << "row " << &row - mappings;
}
} // namespace

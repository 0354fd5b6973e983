#include "dsp/filterkit/EQFilter.h"
#include "dsp/filterkit/Filter.h"
#include "dsp/filterkit/PreFilterPair.h"

#include <gmock/gmock.h>

#include <array>
#include <complex>
#include <numbers>
#include <vector>

namespace
{
using Design = juce::EQFilter::Design;
using Samples = std::vector<float>;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr auto pi = std::numbers::pi;

static_assert (std::is_abstract_v<Dsp::Filter> && std::has_virtual_destructor_v<Dsp::Filter>);

Samples process (juce::Biquad& filter, Samples samples)
{
    filter.processBlock (samples.data(), (int) samples.size());
    return samples;
}

Samples impulse (std::size_t length)
{
    Samples samples (length);
    samples.front() = 1.0f;
    return samples;
}

template <typename Sequence>
std::complex<double> spectrumAt (const Sequence& sequence, double frequencyHz, double sampleRate)
{
    std::complex<double> sum;

    for (std::size_t i = 0; i < sequence.size(); ++i)
        sum += (double) sequence[i] * std::polar (1.0, -2.0 * pi * frequencyHz / sampleRate * (double) i);

    return sum;
}

void switchOn (juce::EQFilter& filter)
{
    filter.setActive (true);
    process (filter, { 0.0f });
}

TEST (Biquad, RemembersAcrossBlocksUntilReset)
{
    juce::Biquad filter;
    filter.setCoefficients ({ .b0 = 1.0f, .b1 = 2.0f, .b2 = 3.0f, .a1 = -0.5f, .a2 = 0.25f });

    // y[n] = x[n] + 2 x[n-1] + 3 x[n-2] + y[n-1] / 2 - y[n-2] / 4
    EXPECT_THAT (process (filter, { 1.0f, 0.0f }), ElementsAre (1.0f, 2.5f));
    filter.processBlock (nullptr, -1);
    EXPECT_THAT (process (filter, { 0.0f, 0.0f }), ElementsAre (4.0f, 1.375f));

    filter.reset (44100.0);
    EXPECT_THAT (process (filter, Samples (3)), Each (0.0f));
}

TEST (Biquad, ShapesBothStatesButNotTheDirectPath)
{
    juce::Biquad filter;
    filter.setCoefficients ({ .b0 = 1.0f, .b1 = 1.0f, .b2 = 1.0f });
    filter.setShaper (XLV::shaping::doubledPositivePart);

    EXPECT_THAT (process (filter, impulse (4)), ElementsAre (1.0f, 2.0f, 4.0f, 0.0f));
}

TEST (EQFilter, EveryDesignHasItsAnalogueResponse)
{
    // Each is a ratio of quadratics in s, the frequency relative to the band's: { s^2, s, 1 }.
    using Quadratic = std::array<double, 3>;
    constexpr double q = 2.0, boost = 4.0, cut = 0.25, amplitude = 2.0;
    const auto slope = std::sqrt (amplitude) / q;

    const struct
    {
        Design design;
        double gain;
        Quadratic numerator, denominator;
    } bands[] {
        { Design::lowPass, boost, { 0, 0, 1 }, { 1, 1 / q, 1 } },
        { Design::highPass, boost, { 1, 0, 0 }, { 1, 1 / q, 1 } },
        { Design::notch, boost, { 1, 0, 1 }, { 1, 1 / q, 1 } },
        { Design::peak, boost, { 1, boost / q, 1 }, { 1, 1 / q, 1 } },
        { Design::peak, cut, { 1, 1 / q, 1 }, { 1, 1 / (q * cut), 1 } },
        { Design::peak, 1.0, { 0, 0, 1 }, { 0, 0, 1 } },
        { Design::lowShelf, boost, { amplitude, amplitude * slope, boost }, { amplitude, slope, 1 } },
        { Design::highShelf, boost, { boost, amplitude * slope, amplitude }, { 1, slope, amplitude } },
    };

    for (const auto& [rate, bandHz] : { std::pair { 44100.0, 1000.0 }, std::pair { 96000.0, 30000.0 } })
    {
        for (const auto& band : bands)
        {
            juce::EQFilter filter;
            filter.setFrequency ((float) bandHz);
            filter.setQ ((float) q);
            filter.setGain ((float) band.gain);
            filter.reset (rate);
            switchOn (filter);
            filter.setDesigner (filter.makeDesigner (band.design));
            const auto response = process (filter, impulse (2048));

            for (const auto hz : { 0.0, 0.7 * bandHz, bandHz, 1.3 * bandHz, 0.499 * rate })
            {
                const std::complex s (0.0, std::tan (pi * hz / rate) / std::tan (pi * bandHz / rate));
                const auto evaluate = [s] (const Quadratic& c) { return c[0] * s * s + c[1] * s + c[2]; };

                EXPECT_NEAR (std::abs (spectrumAt (response, hz, rate)),
                             std::abs (evaluate (band.numerator) / evaluate (band.denominator)), 2.0e-3)
                    << "row " << &band - bands << " at " << hz << " of " << rate << " Hz";
            }
        }
    }
}

/** A filter whose designer makes it a plain gain followed by an echo one sample later, so that its output is easy to
    foresee.
*/
struct EQFilterControls : testing::Test
{
    EQFilterControls()
    {
        filter.setGain (3.0f);
        filter.setDesigner (
            [this] (float frequencyHz, float q, float gain)
            {
                designs.push_back ({ frequencyHz, q, gain });
                filter.setCoefficients ({ .b0 = gain, .b1 = echo });
            });
    }

    juce::EQFilter filter;
    float echo = 0.0f;
    std::vector<std::array<float, 3>> designs;
};

TEST_F (EQFilterControls, RampOver500SamplesAndThenRest)
{
    switchOn (filter);
    designs.clear();
    filter.setFrequency (1000.0f);
    filter.setQ (5.0f);
    filter.setGain (8.0f);

    const auto output = process (filter, Samples (600, 1.0f));

    for (std::size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR (output[i], std::min (3.0f + 0.01f * (float) (i + 1), 8.0f), 1.0e-3f) << i;

    ASSERT_EQ (designs.size(), 500u);
    EXPECT_THAT (designs[249], Pointwise (FloatNear (1.0e-3f), { 500.0f, 2.5f, 5.5f }));
    EXPECT_THAT (designs.back(), ElementsAre (1000.0f, 5.0f, 8.0f));

    filter.setQ (1.0f);
    process (filter, Samples (10));
    EXPECT_EQ (designs.size(), 510u) << "one moving control is enough";

    filter.reset (48000.0);
    EXPECT_THAT (designs.back(), ElementsAre (1000.0f, 1.0f, 8.0f)) << "a reset completes the ramp";
}

TEST_F (EQFilterControls, CrossfadeOverOneBlockEachWay)
{
    echo = 2.0f;
    const Samples ones (4, 1.0f);
    EXPECT_EQ (process (filter, ones), ones);

    // The filter's output is 3 for the first sample and 5 from then on.
    filter.setActive (true);
    process (filter, {});
    EXPECT_THAT (process (filter, ones), ElementsAre (1.0f, 2.0f, 3.0f, 4.0f));

    filter.setActive (true);
    EXPECT_THAT (process (filter, ones), Each (5.0f));

    filter.setActive (false);
    EXPECT_THAT (process (filter, ones), ElementsAre (5.0f, 4.0f, 3.0f, 2.0f));
    EXPECT_EQ (process (filter, ones), ones);
    EXPECT_EQ (filter.processSample (0.0f), 0.0f) << "switching off clears the echo";
}

TEST (PreFilter, KeepsItsAnalogueResponseAcrossRates)
{
    constexpr double sectionHz = 1500.0, q = 0.8, high = 1.6, band = 1.2, low = 0.5;
    const SecondOrderIIRFilter::Coefficients stored { 1.0, 2.0, 3.0, 4.0, 5.0 };
    SecondOrderIIRFilter filter (stored, { q, high, band, low, pi * sectionHz / 48000.0 });

    for (const auto rate : { 44100.0, 96000.0, 192000.0 })
    {
        filter.prepareToPlay (rate, 1);
        const auto& c = filter.coefficients;

        for (const auto hz : { 0.0, 500.0, sectionHz, 3000.0, 20000.0 })
        {
            const std::complex s (0.0, hz / sectionHz);
            const auto analogue = (high * s * s + band * s / q + low) / (s * s + s / q + 1.0);
            const auto digital = spectrumAt (std::array { c.b0, c.b1, c.b2 }, hz, rate)
                                 / spectrumAt (std::array { 1.0, c.a1, c.a2 }, hz, rate);

            // Only the section's own frequency escapes the transform's warping.
            EXPECT_NEAR (std::abs (digital), std::abs (analogue), hz == sectionHz ? 1.0e-9 : 0.01)
                << hz << ", " << rate;
        }
    }

    filter.state1.front() = filter.state2.front() = 1.0;
    filter.prepareToPlay (48000.0, 2);
    EXPECT_EQ (filter.coefficients, stored);
    EXPECT_THAT (filter.state1, ElementsAre (0.0, 0.0));
    EXPECT_THAT (filter.state2, ElementsAre (0.0, 0.0));
}
} // namespace

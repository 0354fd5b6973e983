#include "gui/framework/glow/ShadowCache.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Each benchmark times both sides of a comparison in turn, so that the ratio holds on a busy machine.
namespace
{
template <typename Work>
double measureMicroseconds (Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro> (std::chrono::steady_clock::now() - start).count();
}

/** Reports the quickest time of each piece of work, and the first as a share of the second. */
template <typename First, typename Second>
void compare (benchmark::State& state, const char* firstName, First first, const char* secondName, Second second)
{
    auto firstTime = measureMicroseconds (first), secondTime = measureMicroseconds (second);

    for (auto _ : state)
    {
        firstTime = std::min (firstTime, measureMicroseconds (first));
        secondTime = std::min (secondTime, measureMicroseconds (second));
    }

    state.counters[firstName] = firstTime;
    state.counters[secondName] = secondTime;
    state.counters["ratio"] = firstTime / secondTime;
}

/** A level meter's glow, at a scale in per cent. The ratio should be 0.1 or less. */
void unchangedGlowAgainstRendered (benchmark::State& state)
{
    const auto scale = (float) state.range (0) / 100.0f;
    const auto area = juce::Rectangle<int> (331, 30) * scale;
    const auto colour = juce::Colours::slateblue;
    XLV::ShadowCache glow { { colour, 24 }, { colour, 12 }, { colour, 6 }, { colour, 3 }, { colour, 1 } };

    juce::Path bar;
    bar.addRectangle (12.0f, 12.5f, 307.0f, 5.0f);

    juce::Image canvas (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (canvas);
    g.addTransform (juce::AffineTransform::scale (scale));
    glow.render (g, bar);

    const auto drawUnchanged = [&] { glow.render (g, bar); };

    const auto renderAnew = [&]
    {
        glow.renderLayers();
        glow.render (g, bar);
    };

    compare (state, "unchanged_us", drawUnchanged, "rendered_us", renderAnew);
}

/** The same image blurred by a given radius and by 1. The ratio should stay near 1. */
void wideBlurAgainstNarrow (benchmark::State& state)
{
    juce::Image image (juce::Image::SingleChannel, 1000, 1000, true);
    const auto blurBy = [&] (int radius)
    { return [&, radius] { XLV::ShadowCache::blurSingleChannel (image, radius); }; };

    compare (state, "wide_us", blurBy ((int) state.range (0)), "narrow_us", blurBy (1));
}
} // namespace

BENCHMARK (unchangedGlowAgainstRendered)->Arg (90)->Arg (100)->Arg (200);
BENCHMARK (wideBlurAgainstNarrow)->Arg (6)->Arg (48)->Arg (254);

BENCHMARK_MAIN();

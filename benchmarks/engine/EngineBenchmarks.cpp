#include "engine/DelayEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace
{
constexpr float sampleRate = 48000;
constexpr int blockSize = 256;

/** A round is short enough that most pass without the scheduler stepping in. */
constexpr int blocksPerRound = 8;

/** More than a branch predictor can learn by heart. */
constexpr int numNoiseBlocks = 256;

using Block = std::array<float, blockSize>;

class Noise
{
public:
    Noise()
    {
        std::minstd_rand generator;
        std::uniform_real_distribution<float> level (-0.5f, 0.5f);

        for (auto& block : blocks)
            std::ranges::generate (block, [&] { return level (generator); });
    }

    const Block& next() { return blocks[position++ % blocks.size()]; }

private:
    std::vector<Block> blocks { numNoiseBlocks };
    std::size_t position = 0;
};

/** Twelve scalar direct-form-I biquads, each run in turn over the block. Timed beside the engine, they give a figure
    that holds from one machine to the next. They share no code with it, so that tuning it cannot move the mark.
*/
class Yardstick
{
public:
    Yardstick() { benchmark::DoNotOptimize (biquads.data()); }

    void process (Block& block)
    {
        for (auto& stored : biquads)
        {
            auto f = stored;

            for (auto& sample : block)
            {
                const auto y = f.b0 * sample + f.b1 * f.x1 + f.b2 * f.x2 - f.a1 * f.y1 - f.a2 * f.y2;
                f.x2 = std::exchange (f.x1, sample);
                f.y2 = std::exchange (f.y1, y);
                sample = y;
            }

            stored = f;
        }
    }

private:
    struct Biquad
    {
        float b0 = 0.2f, b1 = 0.4f, b2 = 0.2f, a1 = -0.4f, a2 = 0.2f;
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    std::array<Biquad, 12> biquads;
};

std::unique_ptr<DelayEngine> makeBusyEngine (float delayMs)
{
    using enum DelayEngine::ParameterIndex;

    const std::pair<int, float> settings[] {
        { BDELAY, delayMs }, { BSTEREO, 1 },
        { BFB, 0.9f },       { BFLTON, 1 },
        { BCUTOFF, 6000 },   { BQ, 0.3f },
        { BHP, 120 },        { BHPQ, 0.2f },
        { BARTIFACTS, 1 },   { BDRIVE, 0.5f },
        { BNOISE, 0.3f },    { BCLKAD, 0.3f },
        { BMODULATION, 1 },  { BLFOMOD, 0.3f },
        { BLFOSPREAD, 90 },  { BLFOSHAPE, static_cast<float> (DelayEngine::LfoShape::sine) },
        { BSQMODE, 1 },      { BSTEP2, 0 }
    };

    auto engine = std::make_unique<DelayEngine>();

    for (const auto& [index, value] : settings)
        engine->setParameter (index, value);

    engine->prepare (sampleRate);
    return engine;
}

template <typename ProcessBlock>
double timeRoundNsPerFrame (ProcessBlock&& processBlock)
{
    const auto start = std::chrono::steady_clock::now();

    for (int i = 0; i < blocksPerRound; ++i)
    {
        processBlock();
        benchmark::ClobberMemory();
    }

    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (blocksPerRound * blockSize);
}

double getMedian (std::vector<double>& values)
{
    std::ranges::sort (values);
    return values[values.size() / 2];
}

/** The engine and the yardstick take turns, so that a busy machine slows both alike. */
void stereoAtDelayMs (benchmark::State& state)
{
    const auto engine = makeBusyEngine (static_cast<float> (state.range (0)));
    Yardstick yardstick;
    Noise noise;
    Block left, right;
    benchmark::DoNotOptimize (left.data());

    const auto runEngine = [&]
    { engine->processStereoChunked (noise.next().data(), noise.next().data(), left.data(), right.data(), blockSize); };

    const auto runYardstick = [&] { yardstick.process (left = noise.next()); };

    std::vector<double> engineNs, yardstickNs;

    for ([[maybe_unused]] auto round : state)
    {
        engineNs.push_back (timeRoundNsPerFrame (runEngine));
        yardstickNs.push_back (timeRoundNsPerFrame (runYardstick));
    }

    state.counters["ns_per_frame"] = getMedian (engineNs);
    state.counters["yardstick_ns"] = getMedian (yardstickNs);
    state.counters["ratio"] = getMedian (engineNs) / getMedian (yardstickNs);
}
} // namespace

// The ratio should stay below 1.5 at 400 ms and below 4 at 50 ms, where the clock runs eight times as fast.
BENCHMARK (stereoAtDelayMs)->Arg (400)->Arg (50)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();

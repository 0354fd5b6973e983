#pragma once

#include "engine/DelayEngine.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

/** Engines set up in a line, signals to play through them, and ways to measure what comes out. */
namespace measurement
{
using enum DelayEngine::ParameterIndex;

using Signal = std::vector<float>;
using Excerpt = std::span<const float>;
using Settings = std::vector<std::pair<int, float>>;

inline constexpr float rate = 48000;
inline constexpr double twoPi = 2 * std::numbers::pi;

/** Far enough below the clipper's knees for the wet path to be linear. */
inline constexpr float quiet = 0.02f;

struct Stereo
{
    Signal left, right;
};

inline void setAll (DelayEngine& engine, const Settings& settings)
{
    for (const auto& [index, value] : settings)
        engine.setParameter (index, value);
}

/** Unless the settings say otherwise: stereo, wet only, unpitched and 100 ms long. */
inline std::unique_ptr<DelayEngine> makeEngine (const Settings& settings = {}, float sampleRate = rate)
{
    auto engine = std::make_unique<DelayEngine>();
    setAll (*engine, { { BSTEREO, 1 }, { BMIX, 1 }, { BSTEP2, 0 }, { BDELAY, 100 } });
    setAll (*engine, settings);
    engine->prepare (sampleRate);
    return engine;
}

inline std::size_t toSamples (double ms, float sampleRate = rate)
{
    return static_cast<std::size_t> (std::lround (ms * sampleRate / 1000));
}

inline Signal silence (double ms, float sampleRate = rate)
{
    return Signal (toSamples (ms, sampleRate));
}

inline Signal click (double ms, float sampleRate = rate)
{
    auto signal = silence (ms, sampleRate);
    signal.front() = quiet;
    return signal;
}

inline Signal sine (double hz, float amplitude, double ms, float sampleRate = rate)
{
    auto signal = silence (ms, sampleRate);

    for (double n = 0; auto& sample : signal)
        sample = amplitude * static_cast<float> (std::sin (twoPi * hz * n++ / sampleRate));

    return signal;
}

inline Signal playMono (DelayEngine& engine, Signal signal)
{
    engine.processMonoChunked (signal.data(), signal.data(), static_cast<int> (signal.size()));
    return signal;
}

/** An empty right input is silence. */
inline Stereo play (DelayEngine& engine, Signal left, Signal right = {})
{
    right.resize (left.size());
    engine.processStereoChunked (left.data(), right.data(), left.data(), right.data(), static_cast<int> (left.size()));
    return { std::move (left), std::move (right) };
}

inline Excerpt between (const Signal& signal, double fromMs, double toMs, float sampleRate = rate)
{
    return Excerpt (signal).first (toSamples (toMs, sampleRate)).subspan (toSamples (fromMs, sampleRate));
}

inline std::size_t peakPosition (Excerpt signal)
{
    return static_cast<std::size_t> (std::ranges::max_element (signal, {}, [] (float x) { return std::abs (x); })
                                     - signal.begin());
}

inline float peak (Excerpt signal)
{
    return std::abs (signal[peakPosition (signal)]);
}

inline bool isFinite (Excerpt signal)
{
    return std::ranges::all_of (signal, [] (float x) { return std::isfinite (x); });
}

/** The magnitude of the Fourier transform at a fraction of the sample rate. */
inline double spectrumAt (Excerpt signal, double frequency)
{
    std::complex<double> sum;

    for (double n = 0; const double sample : signal)
        sum += sample * std::polar (1.0, -twoPi * frequency * n++);

    return std::abs (sum);
}

/** The amplitude of one partial; exact when the excerpt holds a whole number of its periods. */
inline double amplitudeAt (Excerpt signal, double hz, float sampleRate = rate)
{
    return 2 * spectrumAt (signal, hz / sampleRate) / static_cast<double> (signal.size());
}
} // namespace measurement

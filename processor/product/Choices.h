#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

/** The choice parameters' lists. Sessions and presets hold indices into them, so their order never changes. */
namespace velmoris::Choices
{
inline constexpr std::array delayNotes { "1/64",  "1/64T", "1/64.", "1/32", "1/32T", "1/32.", "1/16",
                                         "1/16T", "1/16.", "1/8",   "1/8T", "1/8.",  "1/4",   "1/4T",
                                         "1/4.",  "1/2",   "1/2T",  "1/2.", "1 bar" };

inline constexpr std::array loopLengths { "1/2", "1 bar", "2 bars", "4 bars" };

inline constexpr std::array stepLengths { "1/32", "1/32T", "1/32.",  "1/16",   "1/16T", "1/16.", "1/8",
                                          "1/8T", "1/8.",  "1/4",    "1/4T",   "1/4.",  "1/2",   "1/2T",
                                          "1/2.", "1 bar", "2 bars", "3 bars", "4 bars" };

inline constexpr std::array pitchSemitones { -24, -17, -15, -12, -7, -5, 0, 5, 7, 12, 17, 19, 24 };

inline constexpr std::array modulationWaves { "Triangle", "Sawtooth", "Sine", "Random" };

/** The text's place in the list, or the first place if it is not there. */
template <size_t size>
constexpr size_t indexOf (const std::array<const char*, size>& list, std::string_view text)
{
    const auto found = std::find (list.begin(), list.end(), text);
    return found != list.end() ? static_cast<size_t> (found - list.begin()) : 0;
}
} // namespace velmoris::Choices

#pragma once

#include <string>

// Numbers as text for a display. All of these allocate, and expect a finite value.
namespace XLV
{
/** Three decimals below a size of 1, two below 10, otherwise one: "0.500 dB", "-12.3 dB". */
std::string formatDecibels (double decibels);

std::string formatFixed3 (double value);

/** Truncates towards zero. The value must fit a 64-bit integer. */
std::string formatInteger (double value);

/** `formatInteger` with the unit: "440 Hz". */
std::string formatHertz (double frequencyHz);
} // namespace XLV

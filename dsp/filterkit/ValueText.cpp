/*
 * Formats numbers for display through one fixed-notation helper, which the public functions reach
 * directly or through one another.
 */
#include "dsp/filterkit/ValueText.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace XLV
{
namespace
{
template <typename Number>
std::string formatFixed (Number value, int numDecimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision (numDecimals) << value;
    return text.str();
}
} // namespace

std::string formatDecibels (double decibels)
{
    // The decimals follow the size before rounding, so 9.999 gives "10.00 dB", not "10.0 dB".
    const auto size = std::abs (decibels);
    return formatFixed (decibels, size < 1.0 ? 3 : size < 10.0 ? 2 : 1) + " dB";
}

std::string formatFixed3 (double value)
{
    return formatFixed (value, 3);
}

std::string formatInteger (double value)
{
    // As an integer, -0.5 becomes "0" without a sign.
    return formatFixed ((long long) value, 0);
}

std::string formatHertz (double frequencyHz)
{
    return formatInteger (frequencyHz) + " Hz";
}
} // namespace XLV

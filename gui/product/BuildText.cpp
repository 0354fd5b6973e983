/*
 * Splits a date and a time into fields, builds a local time from them and prints its whole minutes
 * in hexadecimal.
 */
#include "gui/product/BuildText.h"

namespace velmoris
{
juce::String makeBuildText (const juce::String& date, const juce::String& time)
{
    constexpr int msPerMinute = 60'000;

    auto dateFields = juce::StringArray::fromTokens (date, false);
    dateFields.removeEmptyStrings(); // The compiler pads a one-digit day with a second blank.
    const auto timeFields = juce::StringArray::fromTokens (time, ":", {});

    // Month names are three letters long, so "Mar" at index 6 gives 2, counting from 0 as `Time`
    // expects.
    const auto month = juce::String ("JanFebMarAprMayJunJulAugSepOctNovDec").indexOf (dateFields[0]) / 3;
    const juce::Time moment (dateFields[2].getIntValue(), month, dateFields[1].getIntValue(),
                             timeFields[0].getIntValue(), timeFields[1].getIntValue(), timeFields[2].getIntValue());

    return juce::String::toHexString ((int) (moment.toMilliseconds() / msPerMinute));
}

juce::String getBuildText()
{
    // Both macros are fixed when this source is compiled, so rebuilding other sources leaves the
    // text unchanged.
    return makeBuildText (__DATE__, __TIME__);
}
} // namespace velmoris

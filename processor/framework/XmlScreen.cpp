#include "processor/framework/XmlScreen.h"

#include <set>

namespace XLV
{
namespace
{
/** Walks a document. Each `skip` function moves past one construct, or returns false if it is not there or unsound. */
class Scanner
{
public:
    explicit Scanner (const juce::String& document) : position (document.getCharPointer()) {}

    juce::String readRootElement()
    {
        do
            position.incrementToEndOfWhitespace();
        while (skipRemark());

        const auto start = position;
        return skipElement (0) ? juce::String (start, position) : juce::String();
    }

private:
    static constexpr int maxDepth = 64;
    static constexpr auto letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr auto digits = "0123456789";

    bool skip (const char* text)
    {
        const juce::CharPointer_ASCII wanted (text);
        const auto length = static_cast<int> (wanted.length());
        const auto found = position.compareUpTo (wanted, length) == 0;

        if (found)
            position += length;

        return found;
    }

    bool skipAnyOf (const char* characters)
    {
        const auto found = juce::CharPointer_ASCII (characters).indexOf (*position) >= 0;

        if (found)
            ++position;

        return found;
    }

    void skipPast (const char* text)
    {
        while (*position != 0 && ! skip (text))
            ++position;
    }

    bool skipRemark()
    {
        if (skip ("<!--"))
            skipPast ("-->");
        else if (skip ("<?"))
            skipPast ("?>");
        else
            return false;

        return true;
    }

    bool skipName()
    {
        if (! skipAnyOf (letters) && ! skip ("_"))
            return false;

        while (skipAnyOf (letters) || skipAnyOf (digits) || skipAnyOf ("_-.:"))
            continue;

        return true;
    }

    bool skipCharacterCode()
    {
        constexpr int maxDigits = 7;
        constexpr int lastCodePoint = 0x10ffff;

        const auto isHex = skip ("x");
        const auto start = position;

        while (skipAnyOf (digits) || (isHex && skipAnyOf ("abcdefABCDEF")))
            continue;

        const juce::String number (start, position);

        if (number.length() > maxDigits || ! skip (";"))
            return false;

        const auto code = isHex ? number.getHexValue32() : number.getIntValue();
        return code > 0 && code <= lastCodePoint;
    }

    bool skipCharacter()
    {
        if (skip ("&#"))
            return skipCharacterCode();

        if (skip ("&"))
            return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");

        return position.getAndAdvance() != 0;
    }

    bool skipAttribute (std::set<juce::String>& namesSeen)
    {
        const auto isBinary = skip ("base64:");
        const auto nameStart = position;

        if (! skipName() || ! namesSeen.emplace (nameStart, position).second)
            return false;

        position.incrementToEndOfWhitespace();

        if (! skip ("="))
            return false;

        position.incrementToEndOfWhitespace();
        const auto quote = *position;

        if (! skipAnyOf ("\"'"))
            return false;

        const auto valueStart = position;

        while (*position != quote)
            if (! skipCharacter())
                return false;

        const juce::String value (valueStart, position++);
        return ! isBinary || holdsTheBytesItClaims (value);
    }

    // A `ValueTree` allocates as many bytes as the number before the dot says.
    static bool holdsTheBytesItClaims (const juce::String& base64)
    {
        const auto size = base64.upToFirstOccurrenceOf (".", false, false);
        return size.containsOnly (digits) && juce::isPositiveAndBelow (size.getIntValue(), base64.length());
    }

    bool skipContent (int depth)
    {
        while (! skip ("</"))
            if (! skipRemark() && ! (*position == '<' ? skipElement (depth + 1) : skipCharacter()))
                return false;

        if (! skipName())
            return false;

        position.incrementToEndOfWhitespace();
        return skip (">");
    }

    bool skipElement (int depth)
    {
        if (depth > maxDepth || ! skip ("<") || ! skipName())
            return false;

        std::set<juce::String> attributeNames;

        do
        {
            position.incrementToEndOfWhitespace();

            if (skip ("/>"))
                return true;

            if (skip (">"))
                return skipContent (depth);
        } while (skipAttribute (attributeNames));

        return false;
    }

    juce::String::CharPointerType position;
};
} // namespace

juce::String screenXml (const juce::String& document)
{
    return Scanner (document).readRootElement();
}
} // namespace XLV

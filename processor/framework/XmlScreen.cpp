#include "processor/framework/XmlScreen.h"

#include <cstring>
#include <set>
#include <string_view>
#include <utility>

namespace XLV
{
namespace
{
/** Walks a document. Each `skip` function moves past one construct, or returns false if it is not there or unsound.

    On the way it writes out the elements and their attributes, and nothing else: no text, remark or declaration, and
    no escape that a character can stand for. JUCE's parser grows a value by one character for each escape, copying
    the whole value every time.
*/
class Scanner
{
public:
    explicit Scanner (const juce::String& document) : position (document.getCharPointer()) {}

    juce::String readRootElement()
    {
        do
            position.incrementToEndOfWhitespace();
        while (skipRemark());

        return skipElement (0) ? output.toUTF8() : juce::String();
    }

private:
    // Far beyond any file of ours. JUCE looks attributes and names up one by one, so that much larger counts would
    // cost minutes on every load and save; and every element that a state holds is written out again by each save.
    static constexpr int maxDepth = 64;
    static constexpr int maxElements = 100000;
    static constexpr size_t maxAttributes = 64;
    static constexpr size_t maxNames = 256;

    // JUCE's parser copies a value whole for every escape that it meets in it, so the cost of a value is its escapes
    // times its length. This much work takes a fraction of a second, and lets any value of up to 16,384 characters
    // through whatever it holds, and several such values in one document.
    static constexpr juce::int64 maxEscapeWork = juce::int64 (1) << 30;

    static constexpr auto letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr auto digits = "0123456789";

    static constexpr std::pair<std::string_view, char> namedEscapes[] {
        { "&amp;", '&' }, { "&lt;", '<' }, { "&gt;", '>' }, { "&quot;", '"' }, { "&apos;", '\'' }
    };

    bool skip (std::string_view text)
    {
        const auto length = static_cast<int> (text.size());
        const auto found = position.compareUpTo (juce::CharPointer_ASCII (text.data()), length) == 0;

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

    void skipPast (std::string_view text)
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

    /** Moves past a name and writes it, unless it is one name too many for the document. */
    bool copyName (juce::String& name)
    {
        const auto start = position;

        if (! skipName())
            return false;

        name = juce::String (start, position);
        output << name;
        namesSeen.insert (name);
        return namesSeen.size() <= maxNames;
    }

    bool skipCharacterCode (juce::juce_wchar& character)
    {
        constexpr int maxDigits = 7;
        constexpr int lastCodePoint = 0x10ffff;

        const auto isHex = skip ("x");
        const auto base = isHex ? 16 : 10;
        int code = 0, numDigits = 0;

        // Millions of escapes may come, so the number is read where it stands. Seven digits cannot overflow.
        for (auto digit = getDigitValue (*position, isHex); digit >= 0; digit = getDigitValue (*position, isHex))
        {
            if (++numDigits > maxDigits)
                return false;

            code = code * base + digit;
            ++position;
        }

        if (! skip (";"))
            return false;

        // A lone surrogate is taken as it is taken unescaped: JUCE writes both spellings, a file name may hold one.
        character = static_cast<juce::juce_wchar> (code);
        return code > 0 && code <= lastCodePoint;
    }

    static int getDigitValue (juce::juce_wchar character, bool isHex)
    {
        if (juce::isPositiveAndBelow (character - '0', 10))
            return static_cast<int> (character - '0');

        const auto letter = juce::CharacterFunctions::toLowerCase (character) - 'a';
        return isHex && juce::isPositiveAndBelow (letter, 6) ? static_cast<int> (letter) + 10 : -1;
    }

    /** Moves past a character or an escape, and gives the character meant. */
    bool skipCharacter (juce::juce_wchar& character)
    {
        if (*position != '&')
        {
            character = position.getAndAdvance();
            return character != 0;
        }

        if (skip ("&#"))
            return skipCharacterCode (character);

        for (const auto& [escape, meaning] : namedEscapes)
        {
            if (skip (escape))
            {
                character = meaning;
                return true;
            }
        }

        return false;
    }

    bool skipCharacter()
    {
        juce::juce_wchar character = 0;
        return skipCharacter (character);
    }

    bool skipAttribute (std::set<juce::String>& attributeNames)
    {
        const auto isBinary = skip ("base64:");
        output << (isBinary ? " base64:" : " ");

        if (juce::String name;
            ! copyName (name) || ! attributeNames.insert (name).second || attributeNames.size() > maxAttributes)
            return false;

        position.incrementToEndOfWhitespace();

        if (! skip ("="))
            return false;

        position.incrementToEndOfWhitespace();
        const auto quote = *position;

        if (! skipAnyOf ("\"'"))
            return false;

        output << "=\"";
        const auto valueStart = output.getDataSize();

        if (! copyValue (quote))
            return false;

        // Only a binary value is looked at again, so that no other value is copied.
        if (isBinary
            && ! holdsTheBytesItClaims (
                juce::String::fromUTF8 (static_cast<const char*> (output.getData()) + valueStart,
                                        static_cast<int> (output.getDataSize() - valueStart))))
            return false;

        output << '"';
        return true;
    }

    /** Writes the value between double quotes. Only the two characters that JUCE's parser cannot take as they are
        stay escaped.
    */
    bool copyValue (juce::juce_wchar quote)
    {
        const auto valueStart = output.getDataSize();
        auto run = position;
        juce::int64 numEscapes = 0, numEscapeBytes = 0;

        while (*position != quote)
        {
            const auto here = position;
            juce::juce_wchar character = 0;

            if (! skipCharacter (character))
                return false;

            if (*here != '&' && character != '"')
                continue;

            output.write (run.getAddress(), static_cast<size_t> (here.getAddress() - run.getAddress()));
            run = position;

            if (character == '&' || character == '"')
            {
                const auto* escape = character == '&' ? "&amp;" : "&quot;";
                output << escape;
                ++numEscapes;
                numEscapeBytes += static_cast<juce::int64> (std::strlen (escape)) - 1;
            }
            else
            {
                writeCharacter (character);
            }
        }

        output.write (run.getAddress(), static_cast<size_t> (position.getAddress() - run.getAddress()));
        ++position;

        const auto valueBytes = static_cast<juce::int64> (output.getDataSize() - valueStart) - numEscapeBytes;
        escapeWork += numEscapes * valueBytes;
        return escapeWork <= maxEscapeWork;
    }

    /** As UTF-8, without a string for each of what may be millions of escapes. */
    void writeCharacter (juce::juce_wchar character)
    {
        char bytes[8] {};
        juce::CharPointer_UTF8 (bytes).write (character);
        output.write (bytes, juce::CharPointer_UTF8::getBytesRequiredFor (character));
    }

    // A `ValueTree` allocates as many bytes as the number before the dot says.
    static bool holdsTheBytesItClaims (const juce::String& base64)
    {
        const auto size = base64.upToFirstOccurrenceOf (".", false, false);
        return size.containsOnly (digits) && juce::isPositiveAndBelow (size.getIntValue(), base64.length());
    }

    bool skipContent (int depth, const juce::String& tagName)
    {
        while (! skip ("</"))
            if (! skipRemark() && ! (*position == '<' ? skipElement (depth + 1) : skipCharacter()))
                return false;

        if (! skipName())
            return false;

        output << "</" << tagName << '>';
        position.incrementToEndOfWhitespace();
        return skip (">");
    }

    bool skipElement (int depth)
    {
        juce::String tagName;
        output << '<';

        if (depth > maxDepth || ++numElements > maxElements || ! skip ("<") || ! copyName (tagName))
            return false;

        std::set<juce::String> attributeNames;

        do
        {
            position.incrementToEndOfWhitespace();

            if (skip ("/>"))
            {
                output << "/>";
                return true;
            }

            if (skip (">"))
            {
                output << '>';
                return skipContent (depth, tagName);
            }
        } while (skipAttribute (attributeNames));

        return false;
    }

    juce::String::CharPointerType position;
    juce::MemoryOutputStream output;
    std::set<juce::String> namesSeen;
    int numElements = 0;
    juce::int64 escapeWork = 0;
};
} // namespace

juce::String screenXml (const juce::String& document)
{
    return Scanner (document).readRootElement();
}
} // namespace XLV

/*
 * Applies one to three random injuries to a text. The helpers that look for markup start at a
 * random offset and take the first match from there, without wrapping round, so an injury may find
 * nothing and change nothing. The loop in damage stops once the text is empty, because changeBytes
 * needs at least one byte to index.
 */
#include "tests/stress/Mutator.h"

namespace test
{
std::string Mutator::damage (std::string bytes)
{
    for (auto injuries = 1 + below (3); injuries > 0 && ! bytes.empty(); --injuries)
    {
        // Half are wrong values, since only a document that still parses gets far.
        switch (below (8))
        {
            case 0:
                // The new length is at most one less than the old, so at least one byte goes, and
                // perhaps all of them.
                bytes.resize (below (bytes.size()));
                break;
            case 1:
                changeBytes (bytes);
                break;
            case 2:
                replaceTag (bytes);
                break;
            case 3:
                repeatPassage (bytes);
                break;
            default:
                replaceValue (bytes);
                break;
        }
    }

    return bytes;
}

void Mutator::changeBytes (std::string& bytes)
{
    for (auto count = 1 + below (4); count > 0; --count)
        bytes[below (bytes.size())] = (char) below (256);
}

void Mutator::replaceValue (std::string& bytes)
{
    static const auto values = juce::StringArray::fromTokens (
        "|nan|inf|-inf|1e39|-1e39|1e999|1e-999|1e99999999999|2147483647|-2147483648|4294967296|"
        "99999999999999999999999|-1|-2|0|0.5|6|10|21|128|x|~|../..|C:\\a|/|additional_data|paramTime0|liveScene",
        "|", {});

    const auto start = bytes.find ("=\"", below (bytes.size()));

    // Without this return, npos + 2 would wrap to 1 and the search below would start near the
    // front.
    if (start == std::string::npos)
        return;

    // In a="0.3" start is 1 and end is 6, so the three characters from index 3 are replaced and
    // the quotes stay.
    if (const auto end = bytes.find ('"', start + 2); end != std::string::npos)
        bytes.replace (start + 2, end - start - 2, values[(int) below ((size_t) values.size())].toStdString());
}

void Mutator::replaceTag (std::string& bytes)
{
    constexpr const char* tags[] { "", "PARAM", "velmoris_drovanel", "gui", "group", "mappings", "a:b", "1", "!--" };

    const auto start = bytes.find ('<', below (bytes.size()));

    // A failed first search needs no check of its own, since searching from npos finds nothing. In
    // a closing tag the slash is replaced along with the name.
    if (const auto end = bytes.find_first_of (" >", start); end != std::string::npos)
        bytes.replace (start + 1, end - start - 1, tags[below (std::size (tags))]);
}

void Mutator::repeatPassage (std::string& bytes)
{
    const auto start = bytes.find ('<', below (bytes.size()));

    if (const auto end = bytes.find ('>', start); end != std::string::npos)
        bytes.insert (start, bytes.substr (start, end - start + 1));
}
} // namespace test

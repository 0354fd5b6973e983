#pragma once

#include <juce_core/juce_core.h>

namespace XLV
{
/** The text of a document's root element if JUCE's parser can be trusted with it, or else an empty string.

    That parser believes its input: it accepts a tag that was cut short, asserts on a damaged name or declaration,
    recurses as deep as the elements nest and opens the files that a DOCTYPE names. What passes here is whole, and made
    of elements with ASCII names, attributes, text, comments and processing instructions.
*/
juce::String screenXml (const juce::String& document);
} // namespace XLV

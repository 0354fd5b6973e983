#pragma once

#include <juce_core/juce_core.h>

namespace XLV
{
/** The document's root element, as text that JUCE's parser can be trusted with, or else an empty string.

    That parser believes its input: it accepts a tag that was cut short, asserts on a damaged name or declaration,
    recurses as deep as the elements nest and opens the files that a DOCTYPE names. It also takes time that grows with
    the square of the attributes of an element and of the names in a document, and with a value's escapes times its
    length, and a state of very many elements makes every save slow. What passes here is whole, and made of elements
   with ASCII names, attributes, text, comments and processing instructions, in numbers that no file of ours comes near.
   What comes out holds the elements and attributes alone.
*/
juce::String screenXml (const juce::String& document);
} // namespace XLV

#pragma once

#include <juce_core/juce_core.h>

namespace XLV
{
/** A widget that has a line of help for the user. */
class HintClient
{
public:
    virtual ~HintClient() = default;

    virtual juce::String getHint() = 0;
};
} // namespace XLV

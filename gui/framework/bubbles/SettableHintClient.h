#pragma once

#include "gui/framework/bubbles/HintClient.h"

#include <utility>

namespace XLV
{
/** A `HintClient` that stores the text its owner gives it. */
class SettableHintClient : public HintClient
{
public:
    virtual void setHint (juce::String newHint) { hint = std::move (newHint); }
    juce::String getHint() override { return hint; }

private:
    juce::String hint;
};
} // namespace XLV

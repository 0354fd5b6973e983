#pragma once

#include "gui/framework/system/SystemOpener.h"

#include <utility>
#include <vector>

namespace test
{
/** Records what the GUI asks the system to open, and keeps it from being opened. */
struct OpenerSpy
{
    using Action = XLV::SystemOpener::Action;
    using Request = std::pair<Action, juce::String>;

    OpenerSpy()
    {
        XLV::SystemOpener::interceptor = [this] (Action action, const juce::String& target)
        { requests.emplace_back (action, target); };
    }

    ~OpenerSpy() { XLV::SystemOpener::interceptor = nullptr; }

    std::vector<Request> requests;
};
} // namespace test

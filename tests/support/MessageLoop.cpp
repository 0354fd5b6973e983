/*
 * Runs JUCE's message loop in short slices on the calling thread until posted messages have been
 * handled, a condition holds or a time is up.
 */
#include "tests/support/MessageLoop.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace test
{
void deliverMessages()
{
    constexpr int generations = 3;

    // The marker queues behind what is already posted, so the first round handles that, the second
    // what it posted, and the third what came of those.
    for (int i = 0; i < generations; ++i)
    {
        const auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });

        while (! *reached)
            runMessageLoopFor (1);
    }
}

bool waitUntil (const std::function<bool()>& condition)
{
    constexpr double patienceMs = 20000.0;
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + patienceMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessageLoopFor (2);
    }

    return true;
}

void runMessageLoopFor (int durationMs)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (durationMs);
}
} // namespace test

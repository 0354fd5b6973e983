#pragma once

#include <functional>

namespace test
{
/** Delivers the messages that are already posted, and those that they post in turn. */
void deliverMessages();

/** Runs the message loop until the condition holds. False if it still does not after a generous time. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

/** Runs the message loop for a fixed time. Only for showing that something does not happen: prefer `waitUntil`. */
void runMessageLoopFor (int durationMs);
} // namespace test

#pragma once

#include <array>

namespace delaycore
{
/** The most samples that pass between two updates of the control values. */
inline constexpr int maxChunkSize = 8;

using Chunk = std::array<float, maxChunkSize>;
} // namespace delaycore

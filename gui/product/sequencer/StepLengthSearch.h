#pragma once

#include "processor/product/VelmorisDrovanelAudioProcessor.h"

#include <array>

namespace velmoris
{
enum Segment : size_t
{
    baseSegment,
    step1Segment,
    step2Segment
};

/** Each segment's index in the list of step lengths. */
using StepLengths = std::array<int, 3>;

/** Moves the boundary between two segments to the nearest pair of lengths with which the segments that are on fill
    the loop exactly. Returns false, and leaves the lengths as they are, when there is no such pair.
*/
bool moveBoundary (const DelayEngine&, StepLengths& lengths, Segment before, Segment after, bool towardsLater);
} // namespace velmoris

/** `velmoris::moveBoundary` for the base and step 1, on parameter values. */
bool findMatchingStepPair (const VelmorisDrovanelAudioProcessor&, float& baseIndex, float& step1Index, float step2Index,
                           bool towardsLater);

/*
 * Finds the next set of step lengths that shifts one boundary while the segments that are on still
 * fill the loop exactly. findMatchingStepPair copies the float indices into a set, and
 * moveBoundary tries candidates against fillsLoop. Values are written back only on success, so a
 * false result leaves the caller's as they were.
 */
#include "gui/product/sequencer/StepLengthSearch.h"

namespace velmoris
{
namespace
{
bool fillsLoop (const DelayEngine& engine, const StepLengths& lengths)
{
    // A step that is off takes no time, whatever its index; the base always counts.
    const auto beats = [&] (Segment segment, bool isOn)
    { return isOn ? DelayEngine::noteBeats[(size_t) lengths[segment]] : 0.0; };

    const auto total =
        beats (step1Segment, engine.stepOn[0]) + beats (baseSegment, true) + beats (step2Segment, engine.stepOn[1]);

    return total == DelayEngine::loopBeats[(size_t) engine.loopLengthIndex.get()];
}
} // namespace

bool moveBoundary (const DelayEngine& engine, StepLengths& lengths, Segment before, Segment after, bool towardsLater)
{
    const auto numChoices = VelmorisDrovanelAudioProcessor::getStepLengthChoices().size();
    const auto growing = towardsLater ? before : after;
    const auto shrinking = towardsLater ? after : before;
    auto candidate = lengths;

    // The smallest growth wins. From growing 3 and shrinking 5, it tries 4 with 4, 3, 2, 1 and 0,
    // then 5 with the same.
    while (++candidate[growing] < numChoices)
    {
        for (candidate[shrinking] = lengths[shrinking] - 1; candidate[shrinking] >= 0; --candidate[shrinking])
        {
            if (fillsLoop (engine, candidate))
            {
                lengths = candidate;
                return true;
            }
        }
    }

    return false;
}
} // namespace velmoris

bool findMatchingStepPair (const VelmorisDrovanelAudioProcessor& processor, float& baseIndex, float& step1Index,
                           float step2Index, bool towardsLater)
{
    using namespace velmoris;

    StepLengths lengths { (int) baseIndex, (int) step1Index, (int) step2Index };

    if (! moveBoundary (processor.engine, lengths, baseSegment, step1Segment, towardsLater))
        return false;

    baseIndex = (float) lengths[baseSegment];
    step1Index = (float) lengths[step1Segment];
    return true;
}

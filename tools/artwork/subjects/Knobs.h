#pragma once

#include "tools/artwork/drawing/Canvas.h"

namespace artwork
{
/** The measures of one size of knob, in pixels. */
struct Knob
{
    static constexpr int numFrames = 101;

    int frameSize;
    double bodyRadius, bevelWidth, pointerWidth;
    double arcRadius, arcWidth, glowReach;
    int scaleIntervals;

    constexpr Box strip() const { return { 0, 0, (double) frameSize, (double) frameSize * numFrames }; }
};

constexpr Knob bigKnob { 210, 70, 7, 3.5, 84, 4, 19, 20 };
constexpr Knob mediumKnob { 130, 36, 4, 2.8, 46, 3, 16, 10 };

/** Its frames overhang the panel and the captions beside them, so it keeps to their middle. */
constexpr Knob smallKnob { 90, 17, 2.4, 2, 23, 2.4, 12, 0 };

/** The body, its pointer and the unlit arc, in frames from the lowest value down to the highest. */
void drawKnobStrip (Canvas& canvas, const Knob& knob);

/** The lit arc alone, to be laid over the same frame of the knob's strip. */
void drawKnobGlowStrip (Canvas& canvas, const Knob& knob);
} // namespace artwork

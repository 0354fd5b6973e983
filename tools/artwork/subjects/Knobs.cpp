/*
 * Draws filmstrips of a knob, with one frame for each position stacked from top to bottom. The
 * parts that stand still are painted once and copied into each frame, where the pointer is added.
 * The glow strip repeats the same angles and arc on otherwise empty frames, so a frame of one
 * strip fits the frame of the same index in the other.
 */
#include "tools/artwork/subjects/Knobs.h"

#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
using namespace theme;

namespace
{
// Counted from straight up, which leaves a gap of 90 degrees at the bottom.
constexpr double startDegrees = -135, endDegrees = 135;

Box frameOf (const Knob& knob)
{
    return { 0, 0, (double) knob.frameSize, (double) knob.frameSize };
}

double degreesAt (int step, int numSteps)
{
    // Counts intervals, not positions: 101 frames have 100 steps, and frame 50 points straight up
    // at 0 degrees.
    return std::lerp (startDegrees, endDegrees, (double) step / numSteps);
}

Shape arcUpTo (const Knob& knob, double degrees)
{
    return arc (frameOf (knob).centre(), knob.arcRadius, startDegrees, degrees, knob.arcWidth);
}

Shape radialLine (const Knob& knob, double degrees, double fromRadius, double toRadius, double thickness)
{
    const auto centre = frameOf (knob).centre();
    return stroke (centre + direction (degrees) * fromRadius, centre + direction (degrees) * toRadius, thickness);
}

void drawScale (Canvas& canvas, const Knob& knob)
{
    const auto radius = knob.arcRadius + knob.arcWidth + 5;

    for (int i = 0; i <= knob.scaleIntervals; ++i)
    {
        // With 20 intervals, 0, 10 and 20 are major. The count must be at least 2, or the
        // remainder would be taken by zero.
        const auto major = i % (knob.scaleIntervals / 2) == 0;
        canvas.fill (circle (frameOf (knob).centre() + direction (degreesAt (i, knob.scaleIntervals)) * radius, 1.1),
                     major ? mix (marking, caption, 0.4) : marking);
    }
}

/** From -1 to 1: the depth of the tool's marks, irregular but the same on every run. */
double toolMarks (double radius)
{
    // The amplitudes add up to 1 + 1 + 0.5, so dividing by 2.5 keeps the sum in range.
    return (std::sin (radius * 2.3) + std::sin (radius * 1.57 + 1) + std::sin (radius * 0.91 + 4) / 2) / 2.5;
}

/** Metal turned on a lathe mirrors the light in two fans, one towards it and a weaker one away from it. */
Paint turnedMetal (const Shape& face)
{
    return [box = face.bounds] (Point point)
    {
        const auto offset = point - box.centre();
        const auto downwards = offset.normalised().y;
        // -1 is straight up and 1 straight down. The seventh power keeps the fans narrow: at 45
        // degrees just 0.707^7 = 0.09 of the light is left.
        const auto fan = std::pow (std::abs (downwards), 7) * (downwards < 0 ? 0.11 : 0.065);
        const auto base = mix (mix (capTop, capBottom, 0.35), capBottom, ramp (box.y, box.bottom(), point.y));

        // The tool marks are stronger inside the fans. Everything fades out over the innermost 5
        // pixels, where the direction changes abruptly from one pixel to the next.
        return mix (base, sheen,
                    (fan + (0.007 + 0.07 * fan) * toolMarks (offset.length())) * smoothRamp (0, 5, offset.length()));
    };
}

// Works from the outside in: each larger circle is covered by the next, leaving a ring of it as
// outline, bevel or seam.
void drawBody (Canvas& canvas, const Knob& knob)
{
    const auto body = circle (frameOf (knob).centre(), knob.bodyRadius);
    const auto face = body.grown (-knob.bevelWidth);

    canvas.fill (body.grown (1), black * 0.55);
    canvas.fill (body, edgeLighting (body, mix (capTop, sheen, 0.1), mix (capTop, capBottom, 0.8), wellBottom));
    canvas.fill (body.rim (1), edgeLighting (body, sheen * 0.16, sheen * 0.05, sheen * 0.05));
    canvas.fill (face.grown (0.8), black * 0.3);
    canvas.fill (face, turnedMetal (face));
    canvas.fill (face.rim (1), edgeLighting (face, sheen * 0.3, sheen * 0.07, sheen * 0.05));
}

Canvas drawStillParts (const Knob& knob)
{
    Canvas canvas (frameOf (knob));

    drawShadow (canvas, circle (frameOf (knob).centre(), knob.bodyRadius), 1.5 + knob.bodyRadius / 8);
    // Fades the shadow alone, so it has to come before the arc and the scale are drawn.
    canvas.fadeEdges (8);
    drawGroove (canvas, arcUpTo (knob, endDegrees).grown (1));
    canvas.fill (arcUpTo (knob, endDegrees), marking * 0.6);

    if (knob.scaleIntervals > 0)
        drawScale (canvas, knob);

    drawBody (canvas, knob);
    return canvas;
}

void drawPointer (Canvas& canvas, const Knob& knob, double degrees)
{
    // Keeps the round tip clear of the bevel. For the big knob this is 70 - 10.5 - 1.75 - 0.5 =
    // 57.25, so the tip ends at 59 on a face of radius 63.
    const auto tipRadius = knob.bodyRadius - 1.5 * knob.bevelWidth - knob.pointerWidth / 2 - 0.5;
    const auto pointer = radialLine (knob, degrees, 0.56 * tipRadius - 1.5, tipRadius, knob.pointerWidth);

    canvas.fill (pointer.grown (0.9), black * 0.45);
    canvas.fill (pointer, mix (caption, bright, 0.62));
}
} // namespace

void drawKnobStrip (Canvas& canvas, const Knob& knob)
{
    const auto stillParts = drawStillParts (knob);

    for (int index = 0; index < Knob::numFrames; ++index)
    {
        // A fresh copy, as pointers drawn into the original would pile up from frame to frame.
        auto frame = stillParts;
        drawPointer (frame, knob, degreesAt (index, Knob::numFrames - 1));
        canvas.draw (frame, index * knob.frameSize);
    }
}

void drawKnobGlowStrip (Canvas& canvas, const Knob& knob)
{
    for (int index = 0; index < Knob::numFrames; ++index)
    {
        Canvas frame (frameOf (knob));
        // In the first frame the arc has no length, but its round ends still leave a dot of light.
        drawLight (frame, arcUpTo (knob, degreesAt (index, Knob::numFrames - 1)), purple, knob.glowReach);
        frame.fadeEdges (6);
        canvas.draw (frame, index * knob.frameSize);
    }
}
} // namespace artwork

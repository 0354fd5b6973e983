/*
 * Draws logos and button symbols as strokes along short lines, filled with the given ink. The
 * chevrons are computed from the canvas's area, while the other symbols have fixed coordinates and
 * need a canvas of matching size. Strokes that touch are mostly joined into one shape before
 * filling, so that a translucent ink is not laid on twice where they overlap.
 */
#include "tools/artwork/subjects/Icons.h"

#include "tools/artwork/Theme.h"
#include "tools/artwork/subjects/Lettering.h"

namespace artwork
{
using namespace theme;

namespace
{
constexpr double iconStroke = 1.6;

void drawChevron (Canvas& canvas, Point pointing, Colour ink)
{
    constexpr double longestHalfSpan = 6;

    const auto area = canvas.getArea();
    // Leaves 1.5 pixels at either end of the longer side: 10 pixels give 5 - 1.5 = 3.5, and from
    // 15 upwards the limit of 6 applies.
    const auto halfSpan = std::min (longestHalfSpan, std::max (area.width, area.height) / 2 - 1.5);
    // `pointing` has to be of length 1, since it scales the chevron. Back and tip are one half
    // span apart, which sets the arms at 45 degrees.
    const auto forwards = pointing * (halfSpan / 2);
    const auto sideways = Point { -pointing.y, pointing.x } * halfSpan;
    const auto tip = area.centre() + forwards, back = area.centre() - forwards;

    canvas.fill (stroke (back + sideways, tip, iconStroke).joinedWith (stroke (back - sideways, tip, iconStroke)), ink);
}
} // namespace

void drawMakerLogo (Canvas& canvas, Colour ink)
{
    // A V whose rising stroke repeats and dies away.
    constexpr double thickness = 3.8, echoDistance = 8;
    const auto capHeight = roundedBox ({ 0, 4, 49, 20 }, 0);

    // Both strokes start 4 above the cap height and end on the base line, so the clip cuts their
    // round ends off flat. The echoes below are moved sideways only and keep that cut.
    const auto rising = stroke ({ 17.5, 24 }, { 29.5, 0 }, thickness).clippedTo (capHeight);
    const auto falling = stroke ({ 17.5, 24 }, { 5.5, 0 }, thickness).clippedTo (capHeight);

    canvas.fill (falling.joinedWith (rising), mix (ink, bright, 0.6));
    canvas.fill (rising.moved ({ echoDistance, 0 }), ink * 0.75);
    canvas.fill (rising.moved ({ 2 * echoDistance, 0 }), ink * 0.35);
}

void drawProductLogo (Canvas& canvas, Colour ink)
{
    constexpr Box box { 1, 7, 169, 16 };
    canvas.fill (lettering ("DROVANEL", box, strokeWidth, 8),
                 verticalGradient (box, mix (ink, white, 0.85), mix (ink, white, 0.4)));
}

void drawHelpIcon (Canvas& canvas, Colour ink)
{
    const Line hook { { 9.8, 10.6 },       { 9.8, 7.4, 3.1 }, { 16.2, 7.4, 3.1 },
                      { 16.2, 12.2, 1.6 }, { 13, 13.4, 1.2 }, { 13, 15 } };

    // The ring follows the canvas's centre but the hook is fixed around x = 13, so the two agree
    // only if the centre is there as well.
    canvas.fill (circle (canvas.getArea().centre(), 12).rim (iconStroke), ink);
    canvas.fill (stroke ({ hook }, iconStroke), ink);
    canvas.fill (circle ({ 13, 18.4 }, 1.15), ink);
}

void drawResizeIcon (Canvas& canvas, Colour ink)
{
    canvas.fill (stroke ({ { { 15.2, 4.2 }, { 21.8, 4.2 }, { 21.8, 10.8 } },
                           { { 21.8, 4.2 }, { 15.4, 10.6 } },
                           { { 10.8, 21.8 }, { 4.2, 21.8 }, { 4.2, 15.2 } },
                           { { 4.2, 21.8 }, { 10.6, 15.4 } } },
                         iconStroke),
                 ink);
}

void drawSaveIcon (Canvas& canvas, Colour ink)
{
    // Starts and ends in the middle of the upper edge, because the ends of a line are not rounded.
    // Starting at the upper left corner would leave it sharp.
    const Line disk { { 10, 1.8 },      { 14, 1.8 },     { 18.2, 6 }, { 18.2, 18.2, 2 },
                      { 1.8, 18.2, 2 }, { 1.8, 1.8, 2 }, { 10, 1.8 } };
    const Line shutter { { 5.8, 1.8 }, { 5.8, 6.2, 1 }, { 12.2, 6.2 } };
    const Line label { { 5.8, 18.2 }, { 5.8, 11.2, 1 }, { 14.2, 11.2, 1 }, { 14.2, 18.2 } };

    canvas.fill (stroke ({ disk, shutter, label }, iconStroke), ink);
}

void drawLeftChevron (Canvas& canvas, Colour ink)
{
    drawChevron (canvas, { -1, 0 }, ink);
}

void drawRightChevron (Canvas& canvas, Colour ink)
{
    drawChevron (canvas, { 1, 0 }, ink);
}

void drawUpChevron (Canvas& canvas, Colour ink)
{
    // Up is negative, as y grows downwards.
    drawChevron (canvas, { 0, -1 }, ink);
}

void drawDownChevron (Canvas& canvas, Colour ink)
{
    drawChevron (canvas, { 0, 1 }, ink);
}
} // namespace artwork

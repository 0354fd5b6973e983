/*
 * Paints the still parts of the panel in layers, from the ground upwards. The closed and the open
 * pictures share one routine for the ground, the top bar, the sections and the meters, and the
 * open ones then add the filter card and the tab card, differing in which tab is in front. Within
 * a card the order is shadow, plate, wells and finally marks, since later layers cover earlier
 * ones. Places come from the layout and surfaces from the materials.
 */
#include "tools/artwork/subjects/Backgrounds.h"

#include "tools/artwork/Layout.h"
#include "tools/artwork/subjects/Controls.h"
#include "tools/artwork/subjects/Materials.h"

namespace artwork
{
using namespace theme;

namespace
{
constexpr double cardHeight = 4;

Shape rounded (Box box)
{
    return roundedBox (box, cornerRadius);
}

/** Snapped to the pixels, where a hairline stays sharp. */
void drawHairline (Canvas& canvas, Box box, const Paint& paint)
{
    canvas.fill (roundedBox ({ std::floor (box.x), std::floor (box.y), box.width, box.height }, 0), paint);
}

void drawCard (Canvas& canvas, Box box)
{
    drawShadow (canvas, rounded (box), cardHeight);
    drawPlate (canvas, rounded (box));
}

/** A well under glass, which catches a little of the light from above. */
void drawDisplay (Canvas& canvas, Box box)
{
    drawWell (canvas, rounded (box));
    canvas.fill (rounded (box).grown (-1),
                 [box] (Point point)
                 {
                     // Measured from the middle of the upper edge in fractions of the box, so the
                     // glow stretches with the display. It is gone at 0.8, well before the lower
                     // edge at 1.
                     const Point offset { (point.x - box.centre().x) / box.width, (point.y - box.y) / box.height };
                     return sheen * (0.022 * smoothRamp (0.8, 0, offset.length()));
                 });
}

/** A faint raster that leaves the middle clear for the value. */
void drawPitchDisplay (Canvas& canvas, Box box)
{
    constexpr double pitch = 10;

    drawDisplay (canvas, box);

    for (auto y = box.y + pitch; y < box.bottom(); y += pitch)
        for (auto x = box.x + pitch; x < box.right() - 1; x += pitch)
        {
            // As fractions of the box, too: the dots are invisible within 0.1 of the centre and
            // reach their full strength at 0.42.
            const Point offset { (x - box.centre().x) / box.width, (y - box.centre().y) / box.height };
            canvas.fill (circle ({ x + 0.5, y }, 0.9), sheen * (0.11 * smoothRamp (0.1, 0.42, offset.length())));
        }
}

void drawTrack (Canvas& canvas, layout::Track track, double thickness)
{
    drawGroove (canvas, stroke ({ track.left, track.y }, { track.right, track.y }, thickness));
}

void drawTick (Canvas& canvas, layout::Track track, double proportion, double gap, bool major)
{
    // The gap is counted downwards from the track's line to the top of the tick.
    drawHairline (canvas, { std::lerp (track.left, track.right, proportion), track.y + gap, 1, major ? 7.0 : 4.0 },
                  major ? mix (marking, caption, 0.3) : marking);
}

void drawPitchTrack (Canvas& canvas, layout::Track track)
{
    constexpr int intervals = 12;

    drawTrack (canvas, track, 6);

    // Twelve intervals need thirteen ticks. Those at 0, 6 and 12 are major, marking both ends and
    // the middle.
    for (int i = 0; i <= intervals; ++i)
        drawTick (canvas, track, (double) i / intervals, 12, i % (intervals / 2) == 0);
}

// The ticks follow the meter's scale: decibels / 20 is the exponent of the peak, and its fourth
// root divides that by 4 again, hence 80. So -24 dB stands at 10^-0.3 = 0.50, the middle of the
// track, and 0 dB at its right end.
void drawMeterTrack (Canvas& canvas, layout::Track track)
{
    // The ground is nearly as dark as a well down here, so the bar has a faint unlit form.
    const auto line = Box::between ({ track.left, track.y }, { track.right, track.y });
    // The line has no height of its own, so growing it by 6 gives a well 12 high that also reaches
    // 6 past either end of the track.
    drawWell (canvas, roundedBox (line.grown (6), 4));
    canvas.fill (roundedBox (Box::around (line.centre(), line.width, 5), 0), marking * 0.4);

    // The meters show the fourth root of the peak.
    for (const auto decibels : { 0, -6, -12, -18, -24, -36, -48, -60 })
        drawTick (canvas, track, std::pow (10.0, decibels / 80.0), 11, decibels == 0);
}

void drawTopBar (Canvas& canvas)
{
    drawHairline (canvas, layout::logoDivider, sheen * 0.12);
    drawWell (canvas, rounded (layout::presetField));
    drawHairline (canvas, layout::presetDivider, sheen * 0.09);
    drawWell (canvas, rounded (layout::loopLengthField));
}

// The cards go first, because the tracks, displays and symbols lie on top of them.
void drawSections (Canvas& canvas)
{
    for (const auto& section : { layout::delay, layout::pitch1, layout::pitch2 })
        drawCard (canvas, section.card);

    for (const auto track : { layout::feedbackTrack, layout::glideTrack })
        drawTrack (canvas, track, 6);

    for (const auto track : { layout::pitch1Track, layout::pitch2Track })
        drawPitchTrack (canvas, track);

    for (const auto display : { layout::pitch1Display, layout::pitch2Display })
        drawPitchDisplay (canvas, display);

    for (const auto corner : { layout::pitch1Switch, layout::pitch2Switch })
        drawUnlitPowerSymbol (canvas, corner);
}

void drawFilterGrid (Canvas& canvas)
{
    constexpr double lowestHz = 10, highestHz = 30000;
    constexpr auto box = layout::filterDisplay.grown (-1);

    const auto fadingLine = [box] (double opacity) -> Paint
    {
        // Captures by value, as the paint is used after this call has returned and `opacity` is
        // gone. The line is strongest within a fifth of the height from the centre and vanishes at
        // the upper and lower edges.
        return [=] (Point point) {
            return sheen * (opacity * smoothRamp (box.height / 2, box.height / 5, std::abs (point.y - box.centre().y)));
        };
    };

    for (auto decadeHz = lowestHz; decadeHz < highestHz; decadeHz *= 10)
        for (int multiple = 1; multiple < 10; ++multiple)
            if (const auto hz = decadeHz * multiple; hz > lowestHz && hz < highestHz)
            {
                // Equal ratios take equal widths. For 1000 Hz this is ln 100 / ln 3000 = 0.575 of
                // the box. The condition above drops the lines at 10 Hz and from 30000 Hz on,
                // which would fall on or outside the frame.
                const auto x = box.x + box.width * std::log (hz / lowestHz) / std::log (highestHz / lowestHz);
                drawHairline (canvas, { x, box.y, 1, box.height }, fadingLine (multiple == 1 ? 0.085 : 0.035));
            }

    drawHairline (canvas, { box.x, box.centre().y, box.width, 1 }, sheen * 0.06);
}

void drawFilterCard (Canvas& canvas)
{
    drawCard (canvas, layout::filterCard);
    drawDisplay (canvas, layout::filterDisplay);
    drawFilterGrid (canvas);
    drawUnlitPowerSymbol (canvas, layout::filterSwitch);
}

/** The front tab and the page are one plate; the other tab is what shows of a darker one behind it. */
void drawTabCard (Canvas& canvas, Box frontTab)
{
    constexpr auto card = layout::tabCard;
    const auto behind = rounded (card);

    drawShadow (canvas, behind, cardHeight);
    canvas.fill (behind, restingTab);
    canvas.fill (behind.rim (1), sheen * 0.05);

    // The two overlap along the card's side, where the fillet between them would bulge without the clip.
    const auto page = rounded (Box::between ({ card.x, frontTab.bottom() }, { card.right(), card.bottom() }));
    // Twice as high as the visible tab, so that its lower round corners disappear into the page
    // and only the upper ones show.
    const auto tab = rounded ({ frontTab.x, frontTab.y, frontTab.width, 2 * frontTab.height });
    const auto plate = page.joinedWith (tab, cornerRadius).clippedTo (behind);

    // The front plate's shadow gets a canvas of its own because it has to be faded before it is
    // laid down. Fading by the coverage of the plate behind confines it to that plate, so the
    // ground around the card is not darkened twice.
    Canvas shadow (card);
    drawShadow (shadow, plate, cardHeight);
    shadow.fade ([&] (Point point) { return 0.6 * behind.coverage (point); });
    canvas.draw (shadow, 0);

    drawPlate (canvas, plate);
}

// The ground fills the whole canvas and therefore has to come first. `panel` affects nothing but
// the places of the two meters.
void drawSharedParts (Canvas& canvas, Box panel)
{
    // The gradient is the same for both heights, so that nothing shifts when the panel opens.
    canvas.fillAll (verticalGradient (layout::closedPanel, groundTop, groundBottom));

    drawTopBar (canvas);
    drawWell (canvas, roundedBox (layout::sequencerTrough, 0));
    drawSections (canvas);
    drawMeterTrack (canvas, layout::inputMeter (panel));
    drawMeterTrack (canvas, layout::outputMeter (panel));
}

void drawOpenPanel (Canvas& canvas, Box frontTab)
{
    drawSharedParts (canvas, layout::openPanel);
    drawFilterCard (canvas);
    drawTabCard (canvas, frontTab);
}
} // namespace

void drawClosedBackground (Canvas& canvas)
{
    drawSharedParts (canvas, layout::closedPanel);
}

void drawOpenBackground (Canvas& canvas)
{
    drawOpenPanel (canvas, layout::characterTab);
}

void drawModulationBackdrop (Canvas& canvas)
{
    drawOpenPanel (canvas, layout::modulationTab);
    drawDisplay (canvas, layout::waveDisplay);
    // Comes last, so that everything painted above blends into the background along the borders.
    canvas.fadeEdges (4);
}
} // namespace artwork

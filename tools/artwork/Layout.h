#pragma once

#include "tools/artwork/drawing/Geometry.h"

/** Where things lie on the main panel at its full size. The backgrounds are drawn under live controls, so these
    follow DrovanelComponent::resized. */
namespace artwork::layout
{
constexpr Box closedPanel { 0, 0, 1248, 616 }, openPanel { 0, 0, 1248, 858 };

constexpr Box logoDivider { 86, 36, 1, 24 };
constexpr Box presetField { 295, 28, 465, 41 }, presetDivider { 665, 37, 1, 23 };
constexpr Box loopLengthField { 1010, 28, 133, 41 };
constexpr Box bypassButton { 796, 34, 71, 25 }, bypassGlow { 771, 9, 122, 77 };

/** At the foot of its button, which brings it level with the rest of the top bar. */
constexpr Box bypassKey { 796, 36, 71, 23 };

constexpr Box sequencerView { -31, 73, 1308, 134 };
constexpr Box sequencerTrough = Box::around (sequencerView.centre(), sequencerView.width, 46);
constexpr Box sequencerBand = Box::around (sequencerView.centre(), sequencerView.width, 30);

/** A section's card, and the picture that lights its top edge while its step plays. */
struct Section
{
    Box card, highlight;
};

constexpr Section delay { { 18, 188, 464, 335 }, { 1, 164, 495, 54 } };
constexpr Section pitch1 { { 494, 188, 362, 335 }, { 478, 164, 394, 54 } };
constexpr Section pitch2 { { 868, 188, 362, 335 }, { 852, 164, 394, 54 } };

constexpr Box pitch1Display { 554, 263, 241, 140 }, pitch2Display { 929, 263, 241, 140 };

/** The line along which a slider or a meter lights up. */
struct Track
{
    double left, right, y;
};

constexpr Track feedbackTrack { 310, 419, 362 }, glideTrack { 310, 419, 429 };
constexpr Track pitch1Track { 554, 795, 448 }, pitch2Track { 929, 1170, 448 };

/** The meters keep their distance from the panel's bottom edge. */
constexpr Track inputMeter (Box panel)
{
    return { 120, 427, panel.bottom() - 47 };
}

constexpr Track outputMeter (Box panel)
{
    return { 799, 1106, panel.bottom() - 47 };
}

constexpr Point pitch1Switch { 581, 208 }, pitch2Switch { 954, 208 }, filterSwitch { 232, 543 };

/** From a switch's corner to the middle of its symbol, level with the caption beside it. */
constexpr Point powerSymbolOffset { 27, 20 };

constexpr Box filterCard { 18, 535, 602, 226 }, filterDisplay { 70, 582, 495, 155 };

constexpr Box tabCard { 632, 535, 598, 226 };
constexpr Box characterTab { 632, 535, 299, 40 }, modulationTab { 931, 535, 299, 40 };
constexpr Box modulationBackdrop { 625, 528, 611, 240 };
constexpr Box waveDisplay { 673, 612, 111, 72 }, wavePicture { 677, 612, 106, 72 };
} // namespace artwork::layout

/*
 * Lists what there is to draw: each entry joins a file name, an area and a function that paints
 * onto a canvas of that area. Nothing is painted while the list is made; that happens when the
 * caller runs an entry's function. Three constant tables feed allPictures(), which copies the
 * finished entries and expands each button and knob row into several pictures. Functions that need
 * a colour, a section or a knob besides the canvas have it bound by with(), so that all entries
 * share one signature.
 */
#include "tools/artwork/Pictures.h"

#include "tools/artwork/subjects/Backgrounds.h"
#include "tools/artwork/subjects/Controls.h"
#include "tools/artwork/subjects/Icons.h"
#include "tools/artwork/subjects/Knobs.h"
#include "tools/artwork/subjects/Sequencer.h"
#include "tools/artwork/subjects/Waves.h"

namespace artwork
{
using namespace theme;

namespace
{
// An area at the origin, for a picture that is not placed by the panel's coordinates.
constexpr Box size (double width, double height)
{
    return { 0, 0, width, height };
}

// Binds what follows the canvas, so that with (drawToggleOn, purple) becomes a function that calls
// drawToggleOn (canvas, purple).
template <typename Function, typename... Arguments>
std::function<void (Canvas&)> with (Function draw, Arguments... arguments)
{
    // The captures are copies, because the function is called after the parameters of this call
    // are gone.
    return [=] (Canvas& canvas) { draw (canvas, arguments...); };
}

/** Each is drawn three times: idle, hovered and clicked. */
struct Button
{
    std::string name;
    Box area;
    // A plain function pointer, as the ink is bound later, once for each state.
    void (*draw) (Canvas&, Colour ink);
};

// One row gives two strips of equal size, one for the body and one for the glow.
struct KnobStrips
{
    std::string bodyName, glowName;
    Knob knob;
};

// clang-format off
const KnobStrips knobs[] {
    { "Big_Knob_Bypassed",               "Big_Knob_Turned_On",    bigKnob },
    { "Medium_Knob_Bypassed",            "Medium_Knob_Turned_On", mediumKnob },
    { "Small_Knob_Turned_Off__Bypassed", "Small_Knob_Turned_On",  smallKnob },
};

// The functions are handed no size, only a canvas, so the same chevron serves at 12 by 20 and at 6
// by 11. The bypass button takes its area from the layout and is therefore drawn at its place on
// the panel.
const Button buttons[] {
    { "Velmoris_Logo_Icon",           size (49, 25),        drawMakerLogo },
    { "Drovanel_Logo",                size (171, 26),       drawProductLogo },
    { "Presets_Left_Arrow_Icon",      size (12, 20),        drawLeftChevron },
    { "Presets_Right_Arrow_Icon",     size (12, 20),        drawRightChevron },
    { "Save_Icon",                    size (20, 20),        drawSaveIcon },
    { "Bypass_Icon",                  layout::bypassButton, drawBypassButton },
    { "Question_Mark_Icon",           size (26, 26),        drawHelpIcon },
    { "Expand_Icon",                  size (26, 26),        drawResizeIcon },
    { "Left_Loop_Lenght_Arrow_Icon",  size (6, 11),         drawLeftChevron },
    { "Right_Loop_Lenght_Arrow_Icon", size (6, 11),         drawRightChevron },
    { "Dropdown_Icon",                size (16, 10),        drawDownChevron },
    { "Dropdown_Icon_Up",             size (16, 10),        drawUpChevron },
};

// Entries with a box from the layout are drawn in panel coordinates, those made by size() from the
// origin. The colour unlit has a transparent halo and bloom. Greys are mixed from the theme:
// halfway between marking and caption, the red channel is 107, between 65 and 149. An entry that
// names no encoding gets full colour.
const Picture singlePictures[] {
    { "Background",           layout::openPanel,          drawOpenBackground },
    { "Background_maximized", layout::openPanel,          drawOpenBackground },
    { "Background_minimized", layout::closedPanel,        drawClosedBackground },
    { "Modulation_tab",       layout::modulationBackdrop, drawModulationBackdrop },

    { "Bypassed_Bypass_Icon_Activated", layout::bypassGlow, drawLitBypassButton },

    { "Switch_Off",            size (53, 30), with (drawToggleOff, mix (marking, caption, 0.5)) },
    { "Switch_Off_Bypassed",   size (53, 30), with (drawToggleOff, marking) },
    { "Switch_On",             size (53, 30), with (drawToggleOn, purple) },
    { "Switch_On_Bypassed",    size (53, 30), with (drawToggleOn, unlit) },

    { "Filter_Power_Button",   size (54, 65), with (drawPowerSwitch, purple) },
    { "Pitch_1_Switch",        size (54, 65), with (drawPowerSwitch, blue) },
    { "Pitch_2_Switch",        size (54, 65), with (drawPowerSwitch, teal) },
    { "Pitch_Switch_Bypassed", size (54, 65), with (drawPowerSwitch, Light { mix (marking, caption, 0.45), {}, {} }) },

    { "Thumb_Delay",           size (42, 42), with (drawThumb, purple) },
    { "Thumb_Pitch_1",         size (42, 42), with (drawThumb, blue) },
    { "Thumb_Pitch_2",         size (42, 42), with (drawThumb, teal) },
    { "Thumb_Bypassed",        size (42, 42), with (drawThumb, unlit) },

    { "Delay_Glowing_Bar_Purple",   layout::delay.highlight,  with (drawStepHighlight, layout::delay, purple) },
    { "Delay_Glowing_Bar_Bypassed", layout::delay.highlight,  with (drawStepHighlight, layout::delay, unlit) },
    { "Pitch_Glowing_Bar_Blue",     layout::pitch1.highlight, with (drawStepHighlight, layout::pitch1, blue) },
    { "Pitch_Glowing_Bar_Teal",     layout::pitch2.highlight, with (drawStepHighlight, layout::pitch2, teal) },
    { "Pitch_Glowing_Bar_Bypassed", layout::pitch1.highlight, with (drawStepHighlight, layout::pitch1, unlit) },

    { "Sequencer_Purple_Glow",           layout::sequencerView, with (drawSegment, purple) },
    { "Sequencer_Blue_Glow",             layout::sequencerView, with (drawSegment, blue) },
    { "Sequencer_Teal_Glow",             layout::sequencerView, with (drawSegment, teal) },
    { "Sequencer_Bypassed_Blue",         layout::sequencerView, with (drawGreyedSegment, 0.45) },
    { "Sequencer_Bypassed_Purple__Teal", layout::sequencerView, with (drawGreyedSegment, 0.7) },
    { "Sequencer_Handle",                size (55, 107),        with (drawHandle, caption) },
    { "Sequencer_Handle_Bypassed",       size (55, 107),        with (drawHandle, mix (marking, caption, 0.15)) },
    { "Sequencer_Line",                  size (80, 70),         drawPlayhead },
    { "Sequencer_Left_Arrow_Icon_Idle",  size (9, 17),          with (drawLeftChevron, idle) },
    { "Sequencer_Right_Arrow_Icon_Idle", size (9, 17),          with (drawRightChevron, idle) },

    { "Trianglewave_Icon",      layout::wavePicture, with (drawWave, Wave::triangle, purple) },
    { "Triangle_Wave_Bypassed", layout::wavePicture, with (drawWave, Wave::triangle, unlit) },
    { "Sawwave_Icon",           layout::wavePicture, with (drawWave, Wave::sawtooth, purple) },
    { "Saw_Wave_Bypassed",      layout::wavePicture, with (drawWave, Wave::sawtooth, unlit) },
    { "Sinewave_Icon",          layout::wavePicture, with (drawWave, Wave::sine, purple) },
    { "Sine_Wave_Bypassed",     layout::wavePicture, with (drawWave, Wave::sine, unlit) },
    { "Random_Icon",            layout::wavePicture, with (drawWave, Wave::random, purple) },
    { "Noise_Wave_Bypassed",    layout::wavePicture, with (drawWave, Wave::random, unlit) },
    { "Squerewave_Icon",        layout::wavePicture, with (drawWave, Wave::square, purple) },
    { "Squere_Wave_Bypassed",   layout::wavePicture, with (drawWave, Wave::square, unlit) },
};
// clang-format on
} // namespace

// The names have to differ, since each becomes a file name and a second picture of the same name
// would replace the first.
std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures (std::begin (singlePictures), std::end (singlePictures));

    for (const auto& button : buttons)
    {
        // The row Save_Icon becomes Save_Icon_Idle, Save_Icon_Hover and Save_Icon_Clicked, which
        // differ only in their ink.
        pictures.push_back ({ button.name + "_Idle", button.area, with (button.draw, idle) });
        pictures.push_back ({ button.name + "_Hover", button.area, with (button.draw, hovered) });
        pictures.push_back ({ button.name + "_Clicked", button.area, with (button.draw, clicked) });
    }

    for (const auto& [bodyName, glowName, knob] : knobs)
    {
        const std::string suffix = "_Animation_Strip";
        // Indexed pixels take one byte instead of four before compression, but the whole strip
        // then shares at most 256 colours.
        pictures.push_back ({ bodyName + suffix, knob.strip(), with (drawKnobStrip, knob), Encoding::indexed });
        pictures.push_back ({ glowName + suffix, knob.strip(), with (drawKnobGlowStrip, knob), Encoding::indexed });
    }

    return pictures;
}
} // namespace artwork

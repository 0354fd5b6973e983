// The backgrounds carry the cards, tracks and unlit symbols under these places: change both together.

#include "gui/product/panel/DrovanelComponent.h"

namespace
{
constexpr int captionHeight = 15;
}

// Places everything from fixed design coordinates, so it can run again at any time. Images must be
// loaded first, because pictures and buttons take their size from them.
void DrovanelComponent::resized()
{
    placePicture (background, 0, 0);
    // Wider than the panel on purpose of its place: it starts 31 left of the edge and ends at
    // 1277, which is 29 beyond the design width of 1248.
    place (sequencerView, -31, 73, 1308, 134);
    placePicture (baseStepHighlight, 1, 164);
    placePicture (step1Highlight, 478, 164);
    placePicture (step2Highlight, 852, 164);
    place (hintLabel, 0, 650, getWidth(), 50);

    layOutTopBar();
    layOutDelaySection();
    layOutPitchSections();
    layOutAdvancedPanel();
    layOutBottomStrip();
}

void DrovanelComponent::layOutTopBar()
{
    placeButton (logoButton, 26, 34);
    placePicture (productLogo, 99, 33);
    place (presetBar, 295, 25, 470, 50);
    placeButton (bypassButton, 796, 34);
    placePicture (bypassGlow, 771, 9);
    placeButton (infoButton, 898, 34);
    placeButton (sizeButton, 956, 34);

    // The box belongs to the editor and may not have been handed over yet when the first layout
    // runs.
    if (sizeComboBox != nullptr)
        setScaledBounds (sizeComboBox, 956, 38, 200, 24);

    place (loopLengthLabel, 1032, 26, 91, 45);
    // Has the same rectangle as the label, so the slider's area is exactly that of the number.
    // Move the two together.
    place (loopLengthSlider, 1032, 26, 91, 45);
    place (loopLengthCaption, 1015, 85, 126, captionHeight);
    placeButton (loopLengthLeftArrow, 1014, 22, 16, 40);
    placeButton (loopLengthRightArrow, 1116, 22, 16, 40);

    placeKnob (mixKnob, mixGlow, 1165, 2);
    placeCaption (mixCaption, mixKnob, 85);
}

void DrovanelComponent::layOutDelaySection()
{
    place (delayCaption, 208, 220, 84, captionHeight);

    placeKnob (delayTimeKnob, delayTimeGlow, 62, 254);
    // Lies exactly where the time knob lies, since the two stand for the same control in different
    // units. The caption below is measured from the time knob alone.
    placeKnob (delayNoteKnob, delayNoteGlow, 62, 254);
    placeCaption (timeCaption, delayTimeKnob, 483, 0);

    placeButton (syncSwitch, 305, 277);
    placeCaption (syncCaption, syncSwitch, 320);
    placeButton (pingPongSwitch, 375, 277);
    placeCaption (pingPongCaption, pingPongSwitch, 320);

    place (feedbackSlider, 298, 320, 133, 84);
    placeCaption (feedbackCaption, feedbackSlider, 381);
    place (glideSlider, 298, 387, 133, 84);
    placeCaption (glideCaption, glideSlider, 448);
}

void DrovanelComponent::layOutPitchSections()
{
    setScaledBoundsFromImage (&pitch1Switch, 581.0f, 208.0f);
    place (pitch1Caption, 626, 220, 95, captionHeight);
    place (pitch1ValueLabel, 558, 263, 236, 139);
    // Larger than the label beneath it, reaching past it on each side, so a drag can also start
    // just beside the number.
    place (pitch1ValueSlider, 555, 250, 240, 165);
    place (pitch1Slider, 542, 406, 265, 84);
    placeCaption (pitch1SliderCaption, pitch1Slider, 483);

    setScaledBoundsFromImage (&pitch2Switch, 954.0f, 208.0f);
    place (pitch2Caption, 998, 220, 99, captionHeight);
    place (pitch2ValueLabel, 953, 263, 194, 140);
    place (pitch2ValueSlider, 930, 250, 240, 165);
    place (pitch2Slider, 917, 406, 265, 84);
    placeCaption (pitch2SliderCaption, pitch2Slider, 483);
}

void DrovanelComponent::layOutAdvancedPanel()
{
    setScaledBoundsFromImage (&filterPowerSwitch, 232.0f, 543.0f);
    place (filterCaption, 286, 555, 70, captionHeight);
    place (eqContainer, 70, 582, 495, 155);
    // Needs the container's new size, so it must follow the line that places the container. The
    // display fills it completely.
    filterDisplay.setBounds (eqContainer.getLocalBounds());

    place (characterCaption, 717, 547, 125, captionHeight);
    place (modulationCaption, 1013, 547, 136, captionHeight);
    placePicture (modulationTabImage, 625, 528);

    // Both tabs fill the same columns, from the right.
    for (const auto tab : { Section::character, Section::modulation })
    {
        constexpr int columnWidth = 134;
        // Starts again for each tab, so the knobs of both land on the same places: the first at
        // 1066, the second at 932, the third at 798. The order in the `knobs` table decides which
        // is which.
        auto x = 1066;

        for (const auto& knob : knobs)
        {
            if (knob.section != tab)
                continue;

            placeKnob (knob.slider, knob.glow, x, 583);
            placeCaption (knob.caption, knob.slider, 725);
            x -= columnWidth;
        }
    }

    placePicture (waveImage, 677, 612);
    // Shares its place with the normal wave picture, so a change to one position has to be made to
    // both.
    placePicture (waveBypassedImage, 677, 612);
    placeButton (waveLeftArrow, 684, 642);
    placeButton (waveRightArrow, 767, 642);
    place (waveCaption, 688, 700, 83, captionHeight);
}

void DrovanelComponent::layOutBottomStrip()
{
    // Zero when open and 616 - 858 = -242 when closed, which lifts the input knob from y 767 to
    // 525. Every item of the strip adds it, so that the strip moves as one.
    const auto shift = advancedPanelOpen ? 0 : closedHeight - openHeight;

    placeKnob (inKnob, inGlow, -7, 767 + shift);
    place (inCaption, 64, 804 + shift, 51, captionHeight);
    place (inputMeter, 108, 796 + shift, 331, 30);

    placeKnob (outKnob, outGlow, 1164, 767 + shift);
    place (outCaption, 1133, 804 + shift, 51, captionHeight);
    place (outputMeter, 787, 796 + shift, 331, 30);

    placeButton (advancedSwitch, 606, 789 + shift, 20, 20);
    // The switch has to be placed first, because both the height and the width of the caption come
    // from its bounds. That height already contains the shift.
    placeCaption (advancedCaption, advancedSwitch, advancedSwitch.getBottom() + 10, 30);
}

void DrovanelComponent::place (juce::Component& child, int x, int y, int width, int height)
{
    setScaledBounds (&child, (float) x, (float) y, (float) width, (float) height);
}

// The size is that of the image held at this moment. A picture without an image gets no area, and
// one that later gets an image of another size needs a new layout.
void DrovanelComponent::placePicture (juce::ImageComponent& picture, int x, int y)
{
    place (picture, x, y, picture.getImage().getWidth(), picture.getImage().getHeight());
}

// Extra size is added to the right and at the bottom, while x and y stay those of the image's
// corner.
void DrovanelComponent::placeButton (juce::XLVImageButton& button, int x, int y, int extraWidth, int extraHeight)
{
    place (button, x, y, button.imageWidth + extraWidth, button.imageHeight + extraHeight);
}

void DrovanelComponent::placeKnob (juce::XLVSlider& knob, XLV::FilmstripComponent& glow, int x, int y)
{
    setScaledBoundsFromFilmstrip (&knob, (float) x, (float) y);
    // Copied from the knob after it has been placed, so the arc covers it exactly at every scale.
    glow.setBounds (knob.getBounds());
}

// Centres the caption on the control by widening it equally on both sides: a control at x 298 with
// width 133 and overhang 10 gives x 288 and width 153. The control must have its bounds already,
// or the caption follows the old ones.
void DrovanelComponent::placeCaption (juce::Label& caption, const juce::Component& control, int y, int overhang)
{
    place (caption, control.getX() - overhang, y, control.getWidth() + 2 * overhang, captionHeight);
}

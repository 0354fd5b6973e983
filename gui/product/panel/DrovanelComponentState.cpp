/*
 * Turns parameter values and the panel's own state into what is seen. A change enters through
 * parameterChanged, which notes the switches and posts the value to the relay; showParameter
 * applies a value to the widgets concerned. Changes that affect many widgets, such as bypass, go
 * through updateSectionStates, which runs the separate updates and then lays out and repaints.
 * Those updates take no arguments for the state: they read shared members such as bypassed,
 * advancedPanelOpen and selectedTab, so these must be set before an update is called.
 */
#include "gui/product/panel/DrovanelComponent.h"

#include "gui/product/ParameterAccess.h"
#include "processor/product/ParameterIds.h"

using namespace velmoris;

namespace
{
using Children = std::initializer_list<juce::Component*>;

constexpr float dimmedAlpha = 0.2f;

float getAlphaFor (bool lit)
{
    return lit ? 1.0f : dimmedAlpha;
}

void setPictures (juce::XLVImageButton& button, const ButtonPictures& pictures)
{
    button.setButtonImages (pictures.normal, pictures.over, pictures.down, false);
}

// The parameter holds the index of a choice, not the pitch, so it is converted first. Only zero
// and above need a sign added: 7 gives "+7", 0 gives "+0", and -5 already brings its minus.
juce::String formatPitch (float choiceIndex)
{
    const auto semitones = juce::roundToInt (VelmorisDrovanelAudioProcessor::getPitchSemitones ((int) choiceIndex));
    return (semitones >= 0 ? "+" : "") + juce::String (semitones);
}
} // namespace

// JUCE may call this on the audio thread, so no component may be touched here. The flag is
// recorded before the post, so it is already current when the posted value is shown.
void DrovanelComponent::parameterChanged (const juce::String& parameterId, float value)
{
    recordSwitch (parameterId, value);
    relay.post (parameterId, value);
}

// Any non-zero value counts as on, and other parameters are ignored. Recording the same value
// twice does no harm, which matters because a change passes through here from both
// parameterChanged and showParameter.
void DrovanelComponent::recordSwitch (const juce::String& parameterId, float value)
{
    if (parameterId == ParameterIds::bypass)
        bypassed = value != 0.0f;
    else if (parameterId == ParameterIds::delaySync)
        delaySynced = value != 0.0f;
    else if (parameterId == ParameterIds::filterPower)
        filterPowerOn = value != 0.0f;
}

void DrovanelComponent::showParameter (const juce::String& parameterId, float value)
{
    // The updates below read the flags and not value, so a call that did not come by way of
    // parameterChanged would otherwise draw the old state.
    recordSwitch (parameterId, value);

    for (const auto& knob : knobs)
    {
        // The glow takes the normalised value from 0 to 1, read from the parameter itself, whereas
        // value is in the parameter's own units.
        if (parameterId == knob.parameterId)
        {
            // At once rather than from the glow's timer, so that the arc never trails the knob's pointer.
            knob.glow.setValue (parameters.getParameter (parameterId)->getValue());
            knob.glow.repaint();
        }
    }

    for (const auto& pitch : pitchSections)
    {
        // The switch's value is not passed on: updatePitchSection reads it again from the
        // parameters.
        if (parameterId == pitch.pitchId)
            pitch.valueLabel.setText (formatPitch (value), juce::dontSendNotification);
        else if (parameterId == pitch.switchId)
            updateSectionStates();
    }

    // Delay sync only decides which of two knobs is shown, so it needs no new pictures, colours or
    // layout.
    if (parameterId == ParameterIds::bypass || parameterId == ParameterIds::filterPower)
        updateSectionStates();
    else if (parameterId == ParameterIds::delaySync)
        updateVisibility();
    else if (parameterId == ParameterIds::modulationWave)
        showModulationWave (value);
    else if (parameterId == ParameterIds::loopLength)
        showLoopLength (value);
}

// Sets the normal and the bypassed picture together, so that a change of bypass only has to swap
// which one is visible. The parameter's choices must stand in the order of LfoShape, since the
// index is cast directly; an index without a case leaves the pictures as they are.
void DrovanelComponent::showModulationWave (float index)
{
    const auto show = [this] (const juce::Image& normal, const juce::Image& whileBypassed)
    {
        waveImage.setImage (normal);
        waveBypassedImage.setImage (whileBypassed);
    };

    switch ((DelayEngine::LfoShape) (int) index)
    {
        case DelayEngine::LfoShape::triangle:
            return show (DROVANEL_PICTURE (Trianglewave_Icon), DROVANEL_PICTURE (Triangle_Wave_Bypassed));
        case DelayEngine::LfoShape::sawtooth:
            return show (DROVANEL_PICTURE (Sawwave_Icon), DROVANEL_PICTURE (Saw_Wave_Bypassed));
        case DelayEngine::LfoShape::sine:
            return show (DROVANEL_PICTURE (Sinewave_Icon), DROVANEL_PICTURE (Sine_Wave_Bypassed));
        case DelayEngine::LfoShape::random:
            return show (DROVANEL_PICTURE (Random_Icon), DROVANEL_PICTURE (Noise_Wave_Bypassed));
    }
}

void DrovanelComponent::showLoopLength (float index)
{
    const auto choices = VelmorisDrovanelAudioProcessor::getLoopLengthChoices();
    loopLengthLabel.setText (choices[(int) index], juce::dontSendNotification);
}

void DrovanelComponent::updateSectionStates()
{
    updateVisibility();
    updateDimming();
    updatePictures();
    updateColours();

    for (const auto& pitch : pitchSections)
        updatePitchSection (pitch);

    // A button that is given pictures takes their size, and a changed look-and-feel repaints nothing by itself.
    resized();
    repaint();
}

// Only the two tabs can be hidden. With the panel open on modulation, character gives false and
// delay gives true; with it closed, both tabs give false.
bool DrovanelComponent::isSectionShown (Section section) const
{
    const auto isTab = section == Section::character || section == Section::modulation;
    return ! isTab || (advancedPanelOpen && section == selectedTab);
}

void DrovanelComponent::updateVisibility()
{
    // The time and note knobs stand in for each other: with sync on, the time knob is hidden and
    // the note knob shown.
    const auto* idleDelayKnob = delaySynced ? &delayTimeKnob : &delayNoteKnob;

    for (const auto& knob : knobs)
    {
        const auto shown = isSectionShown (knob.section) && &knob.slider != idleDelayKnob;
        knob.slider.setVisible (shown);
        knob.glow.setVisible (shown && ! bypassed);
    }

    updateCaptionVisibility();

    // Both tab captions stay visible while the panel is open, whichever tab is selected;
    // updateDimming tells them apart. The list names its type because pointers to different
    // classes would not deduce to one.
    for (auto* child : Children { &eqContainer, &filterDisplay, &filterPowerSwitch, &filterCaption, &characterCaption,
                                  &modulationCaption })
        child->setVisible (advancedPanelOpen);

    const auto modulationShown = isSectionShown (Section::modulation);

    for (auto* child : Children { &modulationTabImage, &waveCaption, &waveLeftArrow, &waveRightArrow })
        child->setVisible (modulationShown);

    waveImage.setVisible (modulationShown && ! bypassed);
    waveBypassedImage.setVisible (modulationShown && bypassed);
    bypassGlow.setVisible (bypassed);
}

void DrovanelComponent::updateCaptionVisibility()
{
    // The caption under the mouse gives way to the bubble that appears in its place; a null
    // captionUnderMouse hides none. Captions go by section alone, so that of the idle delay knob
    // is not hidden here.
    for (const auto& knob : knobs)
        knob.caption.setVisible (isSectionShown (knob.section) && &knob.caption != captionUnderMouse);

    for (auto* caption : { &feedbackCaption, &glideCaption })
        caption->setVisible (caption != captionUnderMouse);
}

void DrovanelComponent::updateDimming()
{
    // bypassButton is not in this list, so it keeps its full strength under bypass.
    for (auto* child :
         Children { &logoButton, &productLogo, &infoButton, &sizeButton, &advancedSwitch, &loopLengthLeftArrow,
                    &loopLengthRightArrow, &waveLeftArrow, &waveRightArrow, presetBar.previousButton.get(),
                    presetBar.nextButton.get(), presetBar.saveButton.get() })
        child->setAlpha (getAlphaFor (! bypassed));

    // The caption of the unselected tab is dimmed even without bypass: with character selected,
    // modulationCaption gets 0.2 and the other captions 1. Under bypass they all get 0.2.
    const auto* idleTabCaption = selectedTab == Section::character ? &modulationCaption : &characterCaption;

    for (const auto& caption : captions)
        caption.label.setAlpha (getAlphaFor (! bypassed && &caption.label != idleTabCaption));
}

void DrovanelComponent::updatePictures()
{
    background.setImage (advancedPanelOpen ? DROVANEL_PICTURE (Background_maximized)
                                           : DROVANEL_PICTURE (Background_minimized));
    setPictures (advancedSwitch, advancedPanelOpen ? DROVANEL_BUTTON_PICTURES (Dropdown_Icon_Up)
                                                   : DROVANEL_BUTTON_PICTURES (Dropdown_Icon));

    baseStepHighlight.setImage (bypassed ? DROVANEL_PICTURE (Delay_Glowing_Bar_Bypassed)
                                         : DROVANEL_PICTURE (Delay_Glowing_Bar_Purple));
    step1Highlight.setImage (bypassed ? DROVANEL_PICTURE (Pitch_Glowing_Bar_Bypassed)
                                      : DROVANEL_PICTURE (Pitch_Glowing_Bar_Blue));
    step2Highlight.setImage (bypassed ? DROVANEL_PICTURE (Pitch_Glowing_Bar_Bypassed)
                                      : DROVANEL_PICTURE (Pitch_Glowing_Bar_Teal));

    const auto toggleOff = bypassed ? DROVANEL_PICTURE (Switch_Off_Bypassed) : DROVANEL_PICTURE (Switch_Off);
    const auto toggleOn = bypassed ? DROVANEL_PICTURE (Switch_On_Bypassed) : DROVANEL_PICTURE (Switch_On);

    // The slots must match those in setupSwitches: off for normal and over, on for down.
    for (auto* toggle : { &syncSwitch, &pingPongSwitch })
        setPictures (*toggle, { toggleOff, toggleOff, toggleOn });

    for (const auto& power : powerSwitches)
    {
        const juce::DrawableImage off (makeBlankLike (power.litPicture));
        const juce::DrawableImage on (bypassed ? DROVANEL_PICTURE (Pitch_Switch_Bypassed) : power.litPicture);
        // The first four pictures are for the off state, the last four for on. The button makes
        // its own copies, so these locals may go at the end of each pass.
        power.button.setImages (&off, &off, &off, &off, &on, &on, &on, &on);
    }
}

void DrovanelComponent::updateColours()
{
    sequencerView.setGreyed (bypassed);
    inputMeter.glowEnabled = outputMeter.glowEnabled = ! bypassed;

    filterDisplay.curveColour = bypassed ? palette::grey : palette::purpleGlowFar;
    // The display is bypassed by either switch, but the curve turns grey only with the whole
    // plugin: with just the filter off, it keeps its purple.
    filterDisplay.bypassed = bypassed || ! filterPowerOn;

    delaySliderLook->dimmed = bypassed;
    delaySliderLook->setGlowColours (bypassed ? palette::unlit : palette::purpleLight);

    presetBar.nameLabel.setColour (juce::Label::textColourId,
                                   bypassed ? palette::presetNameBypassed : palette::presetName);

    for (auto* slider : { &delayTimeKnob, &inKnob, &outKnob, &mixKnob, &feedbackSlider, &glideSlider })
        slider->setColour (juce::TooltipWindow::textColourId, palette::caption.withAlpha (getAlphaFor (! bypassed)));
}

void DrovanelComponent::updatePitchSection (const PitchSection& pitch)
{
    // Bypass overrides the section's own switch, so a section that is on still goes dark.
    const auto lit = ! bypassed && readParameter (parameters, pitch.switchId) != 0.0f;

    pitch.sliderLook->dimmed = ! lit;
    pitch.sliderLook->setGlowColours (lit ? pitch.sliderLight : palette::unlit);

    // The look-and-feel has its own colours, but only a change of the label's refreshes its buffered image.
    pitch.valueLook.glowOn = lit;
    pitch.valueLabel.setColour (juce::Label::textColourId, lit ? pitch.valueTextColour : palette::grey);
}

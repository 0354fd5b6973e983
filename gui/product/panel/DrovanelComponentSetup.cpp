// Children are added from the back to the front: many overlap, and the later one takes the mouse.

#include "gui/product/panel/DrovanelComponent.h"

#include "processor/product/ParameterIds.h"

using namespace velmoris;

namespace
{
// setupKnob gives this to rotary knobs and linear sliders alike; the sliders behind the pitch and
// loop length values take the shorter distance below.
constexpr float knobDragPixels = 300.0f;
constexpr float invisibleSliderDragPixels = 60.0f;

constexpr float meterAttack = 0.8f;
constexpr float meterRelease = 0.08f;

constexpr float hintFontHeight = 16.0f;
constexpr float presetNameFontHeight = 20.0f;
constexpr float pitchValueFontHeight = 64.0f;

constexpr auto placeholderDescription = "...";

/** A linear slider is far taller than its line, to leave room for the glow. */
void trimHitArea (juce::XLVSlider& slider, int top, int bottom)
{
    slider.customHitArea = true;
    slider.hitTop = top;
    // The caller passes both trims as positive distances and the lower one is stored negated:
    // trims of 30 and 30 give hitTop 30 and hitBottom -30, while 0 and 20 give 0 and -20.
    slider.hitBottom = -bottom;
}
} // namespace

// The order of the calls is the stacking order. The pictures go in first, the knobs, switches and
// labels follow from setupKnobsAndLabels, and the meters and arrows come last, so moving a call
// changes what covers what and which child gets the mouse.
void DrovanelComponent::setupImagesAndPanels()
{
    modulationTabImage.setImage (DROVANEL_PICTURE (Modulation_tab));
    productLogo.setImage (DROVANEL_PICTURE (Drovanel_Logo_Idle));
    bypassGlow.setImage (DROVANEL_PICTURE (Bypassed_Bypass_Icon_Activated));

    // Scaled once, rather than under every move of the playhead and the meters.
    background.setBufferedToImage (true);

    // The panel takes the clicks on the tabs itself.
    background.setInterceptsMouseClicks (false, false);
    modulationTabImage.setInterceptsMouseClicks (false, false);

    // This shows bypassGlow and the modulation tab as well, whatever the state; updateVisibility
    // has to run afterwards to hide them when they do not apply.
    for (auto* picture : { &background, &modulationTabImage, &productLogo, &bypassGlow, &baseStepHighlight,
                           &step1Highlight, &step2Highlight })
        addAndMakeVisible (picture);

    setupKnobsAndLabels();

    for (auto* meter : { &inputMeter, &outputMeter })
    {
        meter->fourthRoot = true;
        meter->attack = meterAttack;
        meter->release = meterRelease;
        addAndMakeVisible (meter);
    }

    setupArrows();
}

void DrovanelComponent::setupKnobsAndLabels()
{
    sequencerView.onHandleDragged = [this] (bool stillDragging) { onSequencerHandleDragged (stillDragging); };
    addAndMakeVisible (sequencerView);

    setupKnobs();
    setupLinearSliders();

    // These sliders have neither a popup nor typed entry, because their values appear in separate
    // labels, which showParameter fills in. Those labels let the mouse through, so they do not
    // block a drag.
    for (auto* slider : { &pitch1ValueSlider, &pitch2ValueSlider, &loopLengthSlider })
    {
        slider->setupSlider (this, &plainLook, juce::Slider::RotaryVerticalDrag);
        slider->setPopupDisplayEnabled (false, false, nullptr);
        slider->valueEntryEnabled = false;
        slider->dragSensitivity = invisibleSliderDragPixels;
    }

    setupSwitches();
    setupLabels();
    setupFilterDisplay();

    // Both wave pictures are added hidden. updateVisibility shows at most one of them, depending
    // on the selected tab and on bypass.
    addChildComponent (waveImage);
    addChildComponent (waveBypassedImage);
}

// Knob and glow are two components with separate look-and-feels, both taken from the knob's
// section. setLookAndFeel does not take ownership, so the section's looks have to outlive the
// components that use them.
void DrovanelComponent::setupKnobs()
{
    for (const auto& knob : knobs)
    {
        const auto& looks = getKnobLooks (knob.section);
        setupKnob (knob.slider, looks.body.get(), knob.suffix, placeholderDescription, juce::Slider::RotaryVerticalDrag,
                   true);
        knob.slider.popupOffset = { 0, knob.section == Section::delay ? 2 : -4 };

        knob.glow.setLookAndFeel (looks.glow.get());
        addAndMakeVisible (knob.glow);
    }

    // Each bubble goes where its knob's caption is.
    mixKnob.popupOffset = { 0, -23 };
    // setupKnob resets the placement to below and the loop writes an offset for each knob, so the
    // overrides for single knobs must stay after the loop.
    inKnob.popupPlacement = juce::BubbleComponent::right;
    inKnob.popupOffset = { -33, 0 };
    outKnob.popupPlacement = juce::BubbleComponent::left;
    outKnob.popupOffset = { 33, 0 };
}

// Feedback and glide share one look, so they are dimmed together. Each pitch slider has the look
// of its own section, which lets updatePitchSection light one while the other stays dark. The
// pitch sliders get no bubble and no suffix, as their value stands in the section's label.
void DrovanelComponent::setupLinearSliders()
{
    for (auto* slider : { &feedbackSlider, &glideSlider })
    {
        setupKnob (*slider, delaySliderLook.get(), "%", placeholderDescription, juce::Slider::LinearHorizontal, true);
        slider->popupOffset = { 0, -39 };
        trimHitArea (*slider, 30, 30);
    }

    for (const auto& pitch : pitchSections)
    {
        setupKnob (pitch.slider, pitch.sliderLook.get(), {}, {}, juce::Slider::LinearHorizontal, false);
        trimHitArea (pitch.slider, 0, 20);
    }
}

// Common setup for rotary and linear sliders. JUCE's built-in popup is switched off in every case;
// with ownPopup the slider's own bubble is used instead, with this component as its parent. The
// mouse listener makes this component hear the slider's mouse events too, but not those of the
// slider's children.
void DrovanelComponent::setupKnob (juce::XLVSlider& slider, juce::LookAndFeel* look, const juce::String& suffix,
                                   const juce::String& description, juce::Slider::SliderStyle style, bool ownPopup)
{
    widgetSetup.setupSlider (slider, this, look, style);
    slider.addMouseListener (this, false);
    slider.setTextValueSuffix (suffix);
    slider.setDescription (description);
    slider.setPopupDisplayEnabled (false, false, nullptr);

    if (ownPopup)
    {
        slider.popupEnabled = true;
        slider.popupParent = this;
        slider.popupPlacement = juce::BubbleComponent::below;
    }

    // This is only the starting colour: updateColours writes it again with the dimming applied for
    // the sliders it lists.
    slider.setColour (juce::TooltipWindow::textColourId, palette::caption);
    slider.dragSensitivity = knobDragPixels;
}

void DrovanelComponent::setupSwitches()
{
    for (const auto& power : powerSwitches)
    {
        auto& button = power.button;
        // The switch flips by itself on a click. Its pictures are not set here but in
        // updatePictures, since they depend on bypass; the transparent backgrounds keep
        // DrawableButton from filling the area behind them.
        button.setClickingTogglesState (true);
        button.setColour (juce::DrawableButton::backgroundColourId, juce::Colours::transparentWhite);
        button.setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentWhite);
        button.addMouseListener (this, false);
        addAndMakeVisible (button);
    }

    const auto off = DROVANEL_PICTURE (Switch_Off);

    // The on picture goes in the down slot, which also serves the toggled state. Normal and over
    // share the off picture, so hovering changes nothing.
    for (auto* toggle : { &syncSwitch, &pingPongSwitch })
        setupToggle (*toggle, { off, off, DROVANEL_PICTURE (Switch_On) });
}

void DrovanelComponent::setupToggle (juce::XLVSimpleImageButton& toggle, const ButtonPictures& pictures)
{
    widgetSetup.setupImageButton (toggle, this, pictures.normal, pictures.over, pictures.down);
    toggle.setClickingTogglesState (true);
    // The toggle flips on the press, not on the release.
    toggle.setTriggeredOnMouseDown (true);
    toggle.addMouseListener (this, false);
}

void DrovanelComponent::setupLabels()
{
    for (const auto& caption : captions)
        setupLabel (caption.label, caption.text, palette::caption, caption.fontHeight);

    for (const auto& pitch : pitchSections)
    {
        auto& label = pitch.valueLabel;
        // The text starts empty and is filled by showParameter. setupLabel assigns the regular
        // font, so the display font has to be set after it.
        setupLabel (label, {}, pitch.valueTextColour, pitchValueFontHeight);
        label.setFont (displayFont.withHeight (pitchValueFontHeight));
        label.setLookAndFeel (&pitch.valueLook);
        label.setBufferedToImage (true);
    }

    // Unlike the labels above, this one is only styled here and not added as a child.
    hintLabel.setFont (regularFont.withHeight (hintFontHeight));
    hintLabel.setJustificationType (juce::Justification::centred);
    hintLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);
    hintLabel.setColour (juce::Label::textColourId, palette::hintText);
}

void DrovanelComponent::setupLabel (juce::Label& label, const juce::String& text, juce::Colour colour, float fontHeight)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (regularFont.withHeight (fontHeight));
    label.setColour (juce::Label::textColourId, colour);
    // A scale of 1 forbids squeezing the text sideways; text that is too long is cut short
    // instead.
    label.setMinimumHorizontalScale (1.0f);
    // Labels lie over other controls, so clicks must pass through them.
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

void DrovanelComponent::setupArrows()
{
    const auto left = DROVANEL_BUTTON_PICTURES (Left_Loop_Lenght_Arrow_Icon);
    const auto right = DROVANEL_BUTTON_PICTURES (Right_Loop_Lenght_Arrow_Icon);

    // The sign of distance picks both the picture and the direction: -1 gives the left arrow and a
    // step back by one choice, 1 the right arrow and a step forward.
    const auto setupArrow = [&] (juce::XLVImageButton& arrow, const juce::String& parameterId, int distance)
    {
        showButton (arrow, distance < 0 ? left : right, placeholderDescription);
        arrow.setTriggeredOnMouseDown (true);
        // The id and the distance are copied into the callback, because it runs long after these
        // locals are gone. Capturing by reference, as the enclosing lambda does, would leave it
        // dangling.
        arrow.onClick = [this, parameterId, distance] { stepChoice (parameterId, distance); };
    };

    setupArrow (loopLengthLeftArrow, ParameterIds::loopLength, -1);
    setupArrow (loopLengthRightArrow, ParameterIds::loopLength, 1);
    setupArrow (waveLeftArrow, ParameterIds::modulationWave, -1);
    setupArrow (waveRightArrow, ParameterIds::modulationWave, 1);

    showButton (advancedSwitch, DROVANEL_BUTTON_PICTURES (Dropdown_Icon));
    advancedSwitch.setTriggeredOnMouseDown (true);
    // Clicks on this button arrive through the Button::Listener callback and not through onClick,
    // unlike those of the arrows.
    advancedSwitch.addListener (this);
}

void DrovanelComponent::setupButtons()
{
    showButton (logoButton, DROVANEL_BUTTON_PICTURES (Velmoris_Logo_Icon));
    logoButton.onClick = [this] { openMakerWebsite(); };

    showButton (sizeButton, DROVANEL_BUTTON_PICTURES (Expand_Icon), "Resizes the plugin's GUI window.");
    sizeButton.onClick = [this] { requestSizeMenu(); };

    showButton (infoButton, DROVANEL_BUTTON_PICTURES (Question_Mark_Icon), "Access the plugin's manual.");
    infoButton.onClick = [this] { requestInfoMenu(); };

    // While it is on, the button leaves the view to bypassGlow, whose light reaches beyond it.
    const auto bypassPicture = DROVANEL_PICTURE (Bypass_Icon_Idle);
    // updatePictures does not touch this button, so these three pictures serve both with and
    // without bypass.
    setupToggle (bypassButton, { bypassPicture, DROVANEL_PICTURE (Bypass_Icon_Hover), makeBlankLike (bypassPicture) });

    setupPresetBar();
}

void DrovanelComponent::showButton (juce::XLVImageButton& button, const ButtonPictures& pictures,
                                    const juce::String& description)
{
    button.setButtonImagesAndShow (this, pictures.normal, pictures.over, pictures.down, false);
    button.setDescription (description);
    button.addMouseListener (this, false);
}

// The three buttons become children of presetBar and not of this component, so they skip
// showButton and get neither a description nor this component as mouse listener.
void DrovanelComponent::setupPresetBar()
{
    const auto show = [this] (juce::XLVImageButton& button, const ButtonPictures& pictures)
    { button.setButtonImagesAndShow (&presetBar, pictures.normal, pictures.over, pictures.down, true); };

    show (*presetBar.previousButton, DROVANEL_BUTTON_PICTURES (Presets_Left_Arrow_Icon));
    show (*presetBar.nextButton, DROVANEL_BUTTON_PICTURES (Presets_Right_Arrow_Icon));
    show (*presetBar.saveButton, DROVANEL_BUTTON_PICTURES (Save_Icon));

    presetBar.normalFont = regularFont.withHeight (presetNameFontHeight);
    presetBar.modifiedFont = italicFont.withHeight (presetNameFontHeight);
    presetBar.nameLabel.setFont (presetBar.normalFont);
    // Giving a button pictures changes its size, so the bar has to lay itself out again once all
    // three have theirs.
    presetBar.resized();
    addAndMakeVisible (presetBar);
}

/*
 * Keeps the widgets of the panel as members and describes the repeated ones in tables of
 * references, which the layout and mouse code walk through. User actions write parameters, or go
 * to the owner through the callbacks; the filter curves come back from values the processor
 * publishes. The selected tab and the open state of the advanced panel are shared between the
 * mouse handlers and the layout. The order of the members matters: looks come before the widgets
 * that use them, tables and attachments after the widgets they refer to.
 */
#pragma once

#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"
#include "gui/framework/widgets/FilmstripComponent.h"
#include "gui/framework/widgets/XLVLabel.h"
#include "gui/product/DrovanelMeterComponent.h"
#include "gui/product/Palette.h"
#include "gui/product/ParameterRelay.h"
#include "gui/product/VelmorisDrovanelPresetMenuComponent.h"
#include "gui/product/filter/DrovanelEQComponent.h"
#include "gui/product/filter/EQContainer.h"
#include "gui/product/looks/DrovanelLookAndFeel.h"
#include "gui/product/looks/GlowingLabelLookAndFeel.h"
#include "gui/product/looks/Pictures.h"
#include "gui/product/sequencer/DrovanelLegacySequencerComponent.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"

/** The product's whole face: every control, its place, and how it follows the parameters and the mouse.
    Only `parameterChanged` may be called off the message thread.
*/
class DrovanelComponent : public juce::XLVComponentBase,
                          public juce::AudioProcessorValueTreeState::Listener,
                          private juce::Timer,
                          private juce::Button::Listener
{
public:
    // The bottom strip sits at its place for the open height and moves up by the difference, 858 -
    // 616 = 242, while the advanced panel is closed.
    static constexpr int designWidth = 1248, closedHeight = 616, openHeight = 858;

    // The parameter tree, the widget set-up and the processor are kept by reference, so they must
    // outlive the panel.
    DrovanelComponent (juce::AudioProcessorValueTreeState&, XLVAudioProcessorEditorBase::WidgetSetup&,
                       XLVPluginSettings*, VelmorisDrovanelAudioProcessor&);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    // Left empty because the backdrop is a child, `background`, which `resized` puts at the top
    // left corner.
    void paint (juce::Graphics&) override {}
    void resized() override;
    void parameterChanged (const juce::String& parameterId, float value) override;

    // Gets the address of the info button, which the panel owns, so the receiver must not delete
    // it. The callbacks may stay unset: each is tested before it is called.
    std::function<void (juce::XLVImageButton*)> onInfoMenuRequested;
    std::function<void()> onSizeMenuRequested;
    // Called after the panel has changed its own state, with the new state. Whoever resizes the
    // window in answer to it gets a layout that already matches.
    std::function<void (bool open)> onAdvancedPanelToggled;

    /** The editor's, which makes it a hidden child of the panel so that its popup opens under the size button. */
    juce::Component* sizeComboBox = nullptr;

    // Chooses grey or light purple for the filter curves the next time they are updated. A change
    // needs no call to redraw them, as the colour is part of what `showFilter` compares.
    Relaxed<bool> bypassed;
    juce::StringArray stepLengthNames;

    DrovanelLegacySequencerComponent sequencerView;
    juce::ImageComponent baseStepHighlight, step1Highlight, step2Highlight;
    velmoris::DrovanelMeterComponent inputMeter, outputMeter;
    juce::XLVLabel loopLengthLabel;

    /** Holds the description of the widget under the mouse. It is not on the panel. */
    juce::XLVLabel hintLabel;

private:
    // Groups the knobs. `mouseDown` selects just `character` and `modulation`, the two whose knobs
    // share the same columns in the advanced panel.
    enum class Section
    {
        delay,
        levels,
        character,
        modulation
    };

    /** A knob, the lit arc that lies on it, and the caption that gives way to its value bubble. */
    struct Knob
    {
        juce::XLVSlider& slider;
        XLV::FilmstripComponent& glow;
        juce::XLVLabel& caption;
        Section section;
        juce::String parameterId, suffix;
    };

    /** The controls of one pitched step. */
    struct PitchSection
    {
        juce::XLVSlider &slider, &valueSlider;
        juce::XLVLabel& valueLabel;
        // A reference to the pointer rather than to the look, so an entry made while the pointer
        // is still null sees the look that is put there later.
        std::unique_ptr<DrovanelLookAndFeel>& sliderLook;
        GlowingLabelLookAndFeel& valueLook;
        juce::String pitchId, switchId;
        velmoris::palette::Light sliderLight, valueLight;
        juce::Colour valueTextColour;
    };

    /** A switch that is only a light: its unlit symbol is part of the background. */
    struct PowerSwitch
    {
        juce::DrawableButton& button;
        juce::String parameterId;
        juce::Image litPicture;
    };

    // `text` is a bare pointer that the entry doesn't own, so it must point to characters that
    // live as long as the table, such as a string literal.
    struct Caption
    {
        juce::XLVLabel& label;
        const char* text;
        float fontHeight;
    };

    // What the display last showed for one band, kept so that an unchanged filter costs no new
    // coefficients.
    struct FilterSetting
    {
        // Compares cutoff, resonance and colour exactly, with no tolerance, so the smallest
        // movement counts as a change, and so does a new colour alone.
        bool operator== (const FilterSetting&) const = default;

        float cutoffHz = 0.0f, resonance = 0.0f;
        juce::Colour colour;
    };

    // The looks for a knob and for its lit arc, kept as a pair for each knob size. A JUCE
    // component doesn't own its look-and-feel, so these have to stay alive while a widget uses
    // them.
    struct KnobLooks
    {
        std::unique_ptr<DrovanelLookAndFeel> body, glow;
    };

    // The tables, the look-and-feels and the attachments
    std::vector<Knob> listKnobs();
    std::vector<PitchSection> listPitchSections();
    std::vector<PowerSwitch> listPowerSwitches();
    std::vector<Caption> listCaptions();
    static juce::StringArray listFollowedParameters();
    static void registerKnobImages();
    void createLookAndFeels();
    const KnobLooks& getKnobLooks (Section) const;
    void createAttachments();

    // Set-up of the children
    void setupImagesAndPanels();
    void setupKnobsAndLabels();
    void setupKnobs();
    void setupLinearSliders();
    void setupSwitches();
    void setupLabels();
    void setupArrows();
    void setupButtons();
    void setupPresetBar();
    void setupKnob (juce::XLVSlider&, juce::LookAndFeel*, const juce::String& suffix, const juce::String& description,
                    juce::Slider::SliderStyle, bool ownPopup);
    void setupLabel (juce::Label&, const juce::String& text, juce::Colour, float fontHeight);
    void setupToggle (juce::XLVSimpleImageButton&, const velmoris::ButtonPictures&);
    void showButton (juce::XLVImageButton&, const velmoris::ButtonPictures&, const juce::String& description = {});

    // Layout
    void layOutTopBar();
    void layOutDelaySection();
    void layOutPitchSections();
    void layOutAdvancedPanel();
    void layOutBottomStrip();
    void place (juce::Component&, int x, int y, int width, int height);
    void placePicture (juce::ImageComponent&, int x, int y);
    void placeButton (juce::XLVImageButton&, int x, int y, int extraWidth = 0, int extraHeight = 0);
    void placeKnob (juce::XLVSlider&, XLV::FilmstripComponent& glow, int x, int y);
    void placeCaption (juce::Label&, const juce::Component& control, int y, int overhang = 10);

    // Showing the parameters and the selected tab
    void recordSwitch (const juce::String& parameterId, float value);
    void showParameter (const juce::String& parameterId, float value);
    void showModulationWave (float index);
    void showLoopLength (float index);
    void updateSectionStates();
    bool isSectionShown (Section) const;
    void updateVisibility();
    void updateCaptionVisibility();
    void updateDimming();
    void updatePictures();
    void updateColours();
    void updatePitchSection (const PitchSection&);

    // The user's actions
    void timerCallback() override;
    void buttonClicked (juce::Button*) override;
    const juce::Label* findCaptionOf (const juce::Component* control) const;
    void selectTab (Section);
    void stepChoice (const juce::String& parameterId, int distance);
    void onSequencerHandleDragged (bool stillDragging);
    void openMakerWebsite();
    void requestInfoMenu();
    void requestSizeMenu();

    // The filter display
    void setupFilterDisplay();
    void updateFilterCurves();
    void showFilter (int band, const FilterSetting&);
    void onFilterFrequencyChanged (int band, float hz);
    void onFilterResonanceChanged (int band, float value, bool relative);

    juce::AudioProcessorValueTreeState& parameters;
    XLVAudioProcessorEditorBase::WidgetSetup& widgetSetup;
    [[maybe_unused]] XLVPluginSettings* const settings;
    VelmorisDrovanelAudioProcessor& processor;

    Relaxed<bool> delaySynced, filterPowerOn;
    // Set through `selectTab`, which refreshes the section states afterwards; writing it directly
    // would leave the old tab on show.
    Section selectedTab = Section::character;
    // Read by `layOutBottomStrip`, so it must hold the new state before the panel is resized.
    bool advancedPanelOpen = false;
    // Points to one of the panel's own labels, or is null when the mouse is on nothing whose
    // caption has to give way.
    const juce::Label* captionUnderMouse = nullptr;
    // The description waiting for the hint timer. It is replaced on each `mouseEnter` and emptied
    // once shown.
    juce::String pendingHint;
    // Indexed by the band number, so the high-pass and low-pass band constants must be 0 and 1.
    std::array<FilterSetting, 2> shownFilters;

    // Must stay above the three fonts, whose initialisers read the typefaces through it. Panels
    // that are open at the same time share one set.
    juce::SharedResourcePointer<velmoris::Typefaces> typefaces;
    const juce::Font regularFont { typefaces->regular };
    const juce::Font italicFont { typefaces->italic };
    const juce::Font displayFont { typefaces->display };

    // Declared before the widgets so that they are destroyed after them; a component must not
    // outlive the look it draws with.
    KnobLooks bigKnobLooks, mediumKnobLooks, smallKnobLooks;
    std::unique_ptr<DrovanelLookAndFeel> delaySliderLook, pitch1SliderLook, pitch2SliderLook;
    GlowingLabelLookAndFeel pitch1ValueLook, pitch2ValueLook;
    juce::XLVLookAndFeel plainLook { {}, 0 };

    juce::ImageComponent background, productLogo, bypassGlow, modulationTabImage, waveImage, waveBypassedImage;

    juce::XLVImageButton logoButton, sizeButton, infoButton, advancedSwitch;
    juce::XLVImageButton loopLengthLeftArrow, loopLengthRightArrow, waveLeftArrow, waveRightArrow;
    juce::XLVSimpleImageButton bypassButton, syncSwitch, pingPongSwitch;
    juce::DrawableButton pitch1Switch { "Pitch 1", juce::DrawableButton::ImageRaw };
    juce::DrawableButton pitch2Switch { "Pitch 2", juce::DrawableButton::ImageRaw };
    juce::DrawableButton filterPowerSwitch { "Fiter Power", juce::DrawableButton::ImageRaw };

    juce::XLVSlider delayTimeKnob, delayNoteKnob, inKnob, outKnob, mixKnob;
    juce::XLVSlider driveKnob, gritKnob, noiseKnob, leakKnob, depthKnob, rateKnob, stereoKnob;
    juce::XLVSlider pitch1Slider, pitch2Slider, feedbackSlider, glideSlider;
    juce::InvisibleSlider pitch1ValueSlider, pitch2ValueSlider, loopLengthSlider;

    XLV::FilmstripComponent delayTimeGlow, delayNoteGlow, inGlow, outGlow, mixGlow;
    XLV::FilmstripComponent driveGlow, gritGlow, noiseGlow, leakGlow, depthGlow, rateGlow, stereoGlow;

    juce::XLVLabel delayCaption, timeCaption, syncCaption, pingPongCaption, feedbackCaption, glideCaption;
    juce::XLVLabel pitch1Caption, pitch1SliderCaption, pitch1ValueLabel;
    juce::XLVLabel pitch2Caption, pitch2SliderCaption, pitch2ValueLabel;
    juce::XLVLabel characterCaption, driveCaption, gritCaption, noiseCaption, leakCaption;
    juce::XLVLabel modulationCaption, waveCaption, depthCaption, rateCaption, stereoCaption;
    juce::XLVLabel filterCaption, loopLengthCaption, mixCaption, inCaption, outCaption, advancedCaption;

    EQContainer eqContainer;
    DrovanelEQComponent filterDisplay;
    VelmorisDrovanelPresetMenuComponent presetBar;

    // Built from references to the widgets above, so keep the tables below them. The order of the
    // entries in `knobs` also decides the columns in the advanced panel: the first knob of a tab
    // is the rightmost.
    const std::vector<Knob> knobs = listKnobs();
    const std::vector<PitchSection> pitchSections = listPitchSections();
    const std::vector<PowerSwitch> powerSwitches = listPowerSwitches();
    const std::vector<Caption> captions = listCaptions();

    // Attachments unregister from their controls when destroyed, so they stand below the controls
    // in order to go first.
    juce::OwnedArray<juce::XLVSlider::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::XLVSimpleImageButton::ButtonAttachment> toggleAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> switchAttachments;

    // Last, so that no parameter change reaches a panel that is partly destroyed.
    velmoris::ParameterRelay relay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrovanelComponent)
};

/*
 * Builds the main panel from tables. Each row ties a widget to its caption, look or parameter, and
 * the set-up steps walk the rows, so a new knob or switch mostly means a new row. The constructor
 * registers the pictures, makes the looks, sets up the widgets and binds them to their parameters.
 * Last it starts the relay, which from then on reports changes of the followed parameters to
 * `showParameter`, whichever thread they come from.
 */
#include "gui/product/panel/DrovanelComponent.h"

#include "gui/framework/looks/XLVImageLoader.h"
#include "processor/product/ParameterIds.h"

using namespace velmoris;

namespace
{
// Holds for the body strip and the glow strip alike, so that both have the same frame for the same
// knob position.
constexpr int numKnobFrames = 101;
constexpr float bubbleFontHeight = 18.0f;

// Q runs from 0 to 1, so this step leaves eleven values: 0, 0.1 and so on up to 1.
constexpr float filterQInterval = 0.1f;
constexpr float filterGainRangeDb = 12.0f;
constexpr float filterPointsPerOctave = 30.0f;

// The names under which a knob's two strips are registered with the image loader. The looks are
// given the same names, so the two uses must agree.
struct KnobStrips
{
    const char *body, *glow;
};

constexpr KnobStrips bigStrips { "BIG_KNOB_STRIP_RES", "BIG_KNOB_GLOW_STRIP_RES" };
constexpr KnobStrips mediumStrips { "MEDIUM_KNOB_STRIP_RES", "MEDIUM_KNOB_GLOW_STRIP_RES" };
constexpr KnobStrips smallStrips { "SMALL_KNOB_STRIP_RES", "SMALL_KNOB_GLOW_STRIP_RES" };

/** Its value bubbles are bare text, which stands where the hidden caption was. */
std::unique_ptr<DrovanelLookAndFeel> makeSliderLook (const juce::String& stripName, int numFrames)
{
    auto look = std::make_unique<DrovanelLookAndFeel> (stripName, numFrames);
    look->outlineColour = look->bubbleColour = juce::Colours::transparentWhite;
    look->bubbleOpacity = 0.0f;
    look->outlineThickness = 0.0f;
    look->cornerSize = 10;
    look->popupFontHeight = bubbleFontHeight;
    return look;
}

std::unique_ptr<DrovanelLookAndFeel> makeLinearSliderLook (DrovanelLookAndFeel::LinearStyle style, juce::Image thumb)
{
    auto look = makeSliderLook ({}, 0);
    look->linearStyle = style;
    // The thumb for the dimmed state is the same for all linear sliders; only the normal one is
    // passed in.
    look->setThumbImages (std::move (thumb), DROVANEL_PICTURE (Thumb_Bypassed));
    return look;
}
} // namespace

// The relay gets `this` while the panel is still being built. That works because its constructor
// only stores the listener and the receiver, and calls neither before `start`.
DrovanelComponent::DrovanelComponent (juce::AudioProcessorValueTreeState& state,
                                      XLVAudioProcessorEditorBase::WidgetSetup& setup,
                                      XLVPluginSettings* pluginSettings, VelmorisDrovanelAudioProcessor& owner)
    : sequencerView (state),
      parameters (state),
      widgetSetup (setup),
      settings (pluginSettings),
      processor (owner),
      filterDisplay ({ 0.0f, 1.0f, filterQInterval }, filterGainRangeDb, filterPointsPerOctave),
      presetBar (processor.presetModel.get()),
      relay (state, *this, listFollowedParameters(),
             [this] (const juce::String& parameterId, float value) { showParameter (parameterId, value); })
{
    // The strips are registered before the looks that refer to them by name, and the widgets are
    // set up before attachments bind them.
    registerKnobImages();
    createLookAndFeels();
    setupImagesAndPanels();
    setupButtons();
    createAttachments();

    // Calls `showParameter` for each followed parameter before it returns, so all that this method
    // touches must exist by now.
    relay.start();
}

// The section in a row decides the size of the knob's pictures, through `getKnobLooks`. The two
// delay knobs share one caption, so a loop over the rows meets it twice.
std::vector<DrovanelComponent::Knob> DrovanelComponent::listKnobs()
{
    using namespace ParameterIds;
    // The degree sign is outside ASCII, so its two UTF-8 bytes are handed over as UTF-8; a plain
    // char string would not be read that way.
    const juce::String degrees (juce::CharPointer_UTF8 ("\xc2\xb0"));

    return { { delayTimeKnob, delayTimeGlow, timeCaption, Section::delay, delayTime, " ms" },
             { delayNoteKnob, delayNoteGlow, timeCaption, Section::delay, delayNote, "" },
             { driveKnob, driveGlow, driveCaption, Section::character, characterDrive, "%" },
             { gritKnob, gritGlow, gritCaption, Section::character, characterGrit, "%" },
             { noiseKnob, noiseGlow, noiseCaption, Section::character, characterNoise, "%" },
             { leakKnob, leakGlow, leakCaption, Section::character, characterLeak, "%" },
             { depthKnob, depthGlow, depthCaption, Section::modulation, modulationDepth, "%" },
             { rateKnob, rateGlow, rateCaption, Section::modulation, modulationRate, " Hz" },
             { stereoKnob, stereoGlow, stereoCaption, Section::modulation, modulationStereo, degrees },
             { inKnob, inGlow, inCaption, Section::levels, in, " dB" },
             { outKnob, outGlow, outCaption, Section::levels, out, " dB" },
             { mixKnob, mixGlow, mixCaption, Section::levels, mix, "%" } };
}

// The rows keep the two pitch sections alike: what is done for one in a loop is done for the
// other. Both sliders of a row belong to the same pitch parameter.
std::vector<DrovanelComponent::PitchSection> DrovanelComponent::listPitchSections()
{
    return {
        { pitch1Slider, pitch1ValueSlider, pitch1ValueLabel, pitch1SliderLook, pitch1ValueLook, ParameterIds::pitch1,
          ParameterIds::pitch1Bypass, palette::blueLight, palette::softBlueLight, palette::pitch1ValueText },
        { pitch2Slider, pitch2ValueSlider, pitch2ValueLabel, pitch2SliderLook, pitch2ValueLook, ParameterIds::pitch2,
          ParameterIds::pitch2Bypass, palette::tealLight, palette::tealLight, palette::pitch2ValueText }
    };
}

std::vector<DrovanelComponent::PowerSwitch> DrovanelComponent::listPowerSwitches()
{
    return { { filterPowerSwitch, ParameterIds::filterPower, DROVANEL_PICTURE (Filter_Power_Button) },
             { pitch1Switch, ParameterIds::pitch1Bypass, DROVANEL_PICTURE (Pitch_1_Switch) },
             { pitch2Switch, ParameterIds::pitch2Bypass, DROVANEL_PICTURE (Pitch_2_Switch) } };
}

// A new caption should take the number of its kind: 22 for the section titles, 19 for TIME and the
// two PITCH captions, 16 for IN and OUT, 14 for the two switches.
std::vector<DrovanelComponent::Caption> DrovanelComponent::listCaptions()
{
    return { { loopLengthLabel, "", 24 },
             { delayCaption, "DELAY", 22 },
             { pitch1Caption, "PITCH 1", 22 },
             { pitch2Caption, "PITCH 2", 22 },
             { filterCaption, "FILTER", 22 },
             { characterCaption, "CHARACTER", 22 },
             { modulationCaption, "MODULATION", 22 },
             { timeCaption, "TIME", 19 },
             { pitch1SliderCaption, "PITCH", 19 },
             { pitch2SliderCaption, "PITCH", 19 },
             { feedbackCaption, "FEEDBACK", 18 },
             { glideCaption, "GLIDE", 18 },
             { advancedCaption, "ADVANCED", 18 },
             { waveCaption, "WAVE", 18 },
             { driveCaption, "DRIVE", 18 },
             { gritCaption, "GRIT", 18 },
             { noiseCaption, "NOISE", 18 },
             { leakCaption, "LEAK", 18 },
             { depthCaption, "DEPTH", 18 },
             { rateCaption, "RATE", 18 },
             { stereoCaption, "STEREO", 18 },
             { loopLengthCaption, "LOOP LENGTH", 18 },
             { mixCaption, "MIX", 18 },
             { inCaption, "IN", 16 },
             { outCaption, "OUT", 16 },
             { syncCaption, "SYNC", 14 },
             { pingPongCaption, "PING PONG", 14 } };
}

// Lists what the relay reports to `showParameter`. Feedback, glide and ping-pong are bound to
// their widgets but not followed here, while the modulation wave and the three step times are
// followed without an attachment in `createAttachments`. Each id must exist in the state, since
// the relay reads its value unchecked.
juce::StringArray DrovanelComponent::listFollowedParameters()
{
    using namespace ParameterIds;

    return { bypass,
             delaySync,
             pitch1,
             pitch1Bypass,
             pitch2,
             pitch2Bypass,
             in,
             out,
             mix,
             characterDrive,
             characterGrit,
             characterLeak,
             characterNoise,
             delayTime,
             delayNote,
             modulationWave,
             modulationDepth,
             modulationRate,
             modulationStereo,
             time0,
             time1,
             time2,
             loopLength,
             filterPower };
}

void DrovanelComponent::registerKnobImages()
{
    // The loader is a single object shared by all open editors, and each new panel registers the
    // same six names again. A name must therefore stand for one strip only.
    auto& loader = *juce::XLVImageLoader::getInstance();

    loader.addImage (bigStrips.body, DROVANEL_PICTURE_DATA (Big_Knob_Bypassed_Animation_Strip));
    loader.addImage (bigStrips.glow, DROVANEL_PICTURE_DATA (Big_Knob_Turned_On_Animation_Strip));
    loader.addImage (mediumStrips.body, DROVANEL_PICTURE_DATA (Medium_Knob_Bypassed_Animation_Strip));
    loader.addImage (mediumStrips.glow, DROVANEL_PICTURE_DATA (Medium_Knob_Turned_On_Animation_Strip));
    loader.addImage (smallStrips.body, DROVANEL_PICTURE_DATA (Small_Knob_Turned_Off__Bypassed_Animation_Strip));
    loader.addImage (smallStrips.glow, DROVANEL_PICTURE_DATA (Small_Knob_Turned_On_Animation_Strip));
}

void DrovanelComponent::createLookAndFeels()
{
    // Only the body's look gets the bubble settings of `makeSliderLook`; the glow's look keeps its
    // defaults.
    const auto makeKnobLooks = [] (KnobStrips strips) -> KnobLooks
    {
        return { makeSliderLook (strips.body, numKnobFrames),
                 std::make_unique<DrovanelLookAndFeel> (strips.glow, numKnobFrames) };
    };

    bigKnobLooks = makeKnobLooks (bigStrips);
    mediumKnobLooks = makeKnobLooks (mediumStrips);
    smallKnobLooks = makeKnobLooks (smallStrips);

    // The delay line grows from its left end, the pitch lines from the middle towards the value on
    // either side.
    delaySliderLook = makeLinearSliderLook (DrovanelLookAndFeel::fromLeft, DROVANEL_PICTURE (Thumb_Delay));
    pitch1SliderLook = makeLinearSliderLook (DrovanelLookAndFeel::fromCentre, DROVANEL_PICTURE (Thumb_Pitch_1));
    pitch2SliderLook = makeLinearSliderLook (DrovanelLookAndFeel::fromCentre, DROVANEL_PICTURE (Thumb_Pitch_2));

    // Until this call a value look has only a default light and not its section's colours.
    for (const auto& pitch : pitchSections)
        pitch.valueLook.setGlowColours (pitch.valueLight);
}

// Delay gets the big knobs, levels the small ones, character and modulation the medium ones. The
// last line also catches any section added later, which would get medium knobs without a warning.
const DrovanelComponent::KnobLooks& DrovanelComponent::getKnobLooks (Section section) const
{
    if (section == Section::delay)
        return bigKnobLooks;

    return section == Section::levels ? smallKnobLooks : mediumKnobLooks;
}

// An attachment carries changes both ways between a widget and its parameter for as long as it
// lives, which is why all are kept in lists. They refer to the widgets and must be destroyed
// before them.
void DrovanelComponent::createAttachments()
{
    const auto attachSlider = [this] (juce::XLVSlider& slider, const juce::String& parameterId)
    { sliderAttachments.add (std::make_unique<juce::XLVSlider::SliderAttachment> (parameters, parameterId, slider)); };

    const auto attachToggle = [this] (juce::XLVSimpleImageButton& toggle, const juce::String& parameterId)
    {
        toggleAttachments.add (
            std::make_unique<juce::XLVSimpleImageButton::ButtonAttachment> (parameters, parameterId, toggle));
    };

    // Each row gets one attachment, for its slider; the glow strip gets none here and has to be
    // moved by other means.
    for (const auto& knob : knobs)
        attachSlider (knob.slider, knob.parameterId);

    // Two sliders on one parameter stay in step: moving either sets the parameter, and its
    // attachment then moves the other.
    for (const auto& pitch : pitchSections)
    {
        attachSlider (pitch.slider, pitch.pitchId);
        attachSlider (pitch.valueSlider, pitch.pitchId);
    }

    attachSlider (feedbackSlider, ParameterIds::delayFeedback);
    attachSlider (glideSlider, ParameterIds::delayGlide);
    attachSlider (loopLengthSlider, ParameterIds::loopLength);

    // These switches use JUCE's own button attachment and so need a list of their own; the three
    // toggles below use the one that belongs to XLVSimpleImageButton.
    for (const auto& power : powerSwitches)
        switchAttachments.add (std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            parameters, power.parameterId, power.button));

    attachToggle (syncSwitch, ParameterIds::delaySync);
    attachToggle (pingPongSwitch, ParameterIds::pingPong);
    attachToggle (bypassButton, ParameterIds::bypass);
}

/*
 * Builds the shell around a plugin's interface and links it to the processor. The overlays live in
 * mainContainer, whose design bounds and the chosen scale give the editor's size: setGuiScale()
 * sets that size, and resized() lays out the container and overlays again. A timer of about 30
 * ticks a second polls the processor, so MIDI learning started from a widget's menu reaches its
 * overlay through the processor's flag, not by a direct call.
 */
#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"

#include "gui/framework/looks/MenuColours.h"
#include "gui/framework/system/QueuedWindowEvents.h"
#include "gui/framework/system/WindowSystemErrors.h"
#include "gui/framework/widgets/ScaledBounds.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/Identifiers.h"
#include "processor/framework/SpecialFolders.h"

namespace
{
constexpr int tickPeriodMs = 33;
constexpr int tooltipDelayMs = 100;
constexpr float menuFontHeight = 25.0f;
constexpr float helpFontHeightPerWidth = 0.015f;

juce::File getSettingsFile()
{
    using namespace XLV;
    const auto folder = SpecialFolders::getProductFolder (SpecialFolders::Location::userData, ProductInfo::companyName,
                                                          ProductInfo::productName);
    return getChildNamed (folder, "plugin.settings");
}

juce::String getSignalName (int signal)
{
    switch (signal)
    {
        case juce::XLVMidiMapping::controlChangeSignal:
            return "CC";
        case juce::XLVMidiMapping::programChangeSignal:
            return "PC";
        case juce::XLVMidiMapping::noteSignal:
            return "Note";
        default:
            return {};
    }
}
} // namespace

// The owner must be an XLVAudioProcessorBase, since the cast to a reference otherwise throws
// std::bad_cast. The timer is started last, when the parts that a tick uses are in place.
XLVAudioProcessorEditorBase::XLVAudioProcessorEditorBase (juce::AudioProcessor& owner, const juce::String& companyName,
                                                          const juce::String& productName,
                                                          const juce::String& versionText,
                                                          const juce::String& buildText)
    : AudioProcessorEditor (owner),
      frameworkProcessor (dynamic_cast<XLVAudioProcessorBase&> (owner)),
      frameworkPresetMenu (&frameworkProcessor, frameworkProcessor.presetModel.get()),
      aboutComponent (companyName, productName, versionText, buildText),
      midiMappingsComponent (*frameworkProcessor.midiMappingModel),
      midiLearnComponent (*frameworkProcessor.midiMappingModel),
      pluginSettings (getSettingsFile())
{
    XLV::keepWindowSystemErrorsFromTheHost();

    setOpaque (true);
    addAndMakeVisible (mainContainer);
    addOverlays();

    tempoBox.setTooltip ("Host BPM Sync");
    tempoBox.tempoListener = this;

    widgetSetup->setupSlider = std::bind_front (&XLVAudioProcessorEditorBase::setupSlider, this);
    widgetSetup->setupImageButton = std::bind_front (&XLVAudioProcessorEditorBase::setupImageButton, this);

    popupMenuLookAndFeel.setColour (juce::PopupMenu::backgroundColourId,
                                    juce::Colour (XLV::MenuColours::translucentBackground));
    popupMenuLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId,
                                    juce::Colour (XLV::MenuColours::highlight));
    editorMenu->setLookAndFeel (&popupMenuLookAndFeel);
    buildEditorMenu();

    sizeComboBox.setLookAndFeel (&popupMenuLookAndFeel);
    sizeComboBox.onChange = [this] { applyGuiSizeOption (sizeComboBox.getSelectedId()); };

    tooltipWindow.setMillisecondsBeforeTipAppears (tooltipDelayMs);
    tooltipWindow.setOpaque (false);
    addChildComponent (tooltipWindow);

    startTimer (tickPeriodMs);
}

XLVAudioProcessorEditorBase::~XLVAudioProcessorEditorBase()
{
    // No tick may run while the members are being destroyed.
    stopTimer();
    frameworkProcessor.editorVisible = false;
    juce::PopupMenu::dismissAllActiveMenus();
}

// The overlays start hidden. Later siblings lie in front, so the bubble, added last, covers the
// overlays, and what is added to mainContainer afterwards covers them until they are brought to
// the front.
void XLVAudioProcessorEditorBase::addOverlays()
{
    aboutComponent.wrapperTypeName = getWrapperTypeName();
    midiLearnComponent.onCancel = [this] { frameworkProcessor.midiLearnActive = false; };
    inputCalibrationComponent.listener = this;
    helpBubble.setColour (juce::BubbleComponent::backgroundColourId, juce::Colours::black);
    helpBubble.setColour (juce::BubbleComponent::outlineColourId, juce::Colours::white);

    for (auto* overlay : getOverlays())
        mainContainer.addChildComponent (overlay);

    mainContainer.addChildComponent (helpBubble);
}

// An overlay has to be listed here to be both added and resized with the others.
std::array<juce::Component*, 4> XLVAudioProcessorEditorBase::getOverlays()
{
    return { &aboutComponent, &midiMappingsComponent, &midiLearnComponent, &inputCalibrationComponent };
}

juce::String XLVAudioProcessorEditorBase::getWrapperTypeName() const
{
    // The position in the list is the wrapperType value, so the order has to follow JUCE's enum. A
    // value of 8 or more gives "Unknown".
    const juce::StringArray names { "Undefined",     "VST", "VST3",       "Audio Unit",
                                    "Audio Unit v3", "AAX", "Standalone", "Unity" };
    return processor.wrapperType < names.size() ? names[processor.wrapperType] : "Unknown";
}

//==============================================================================
void XLVAudioProcessorEditorBase::addGuiSizeOption (const GuiSizeOption& option)
{
    guiSizeOptions.set (option.id, option);

    // Such an option is stored but not offered. JUCE keeps the id 0 for "nothing selected", so no
    // item may have it.
    if (option.name.isEmpty() || option.id == 0)
        return;

    if (sizeComboBox.indexOfItemId (option.id) < 0)
        sizeComboBox.addItem (option.name, option.id);
    else
        sizeComboBox.changeItemText (option.id, option.name);
}

void XLVAudioProcessorEditorBase::applyGuiSizeOption (int id)
{
    const auto option = guiSizeOptions[id];

    setGuiScale (option.scale, false);
    pluginSettings.setGuiSize (option.id);
}

// Scales in one of two ways. With useTransformScaling, guiScale stays 1, bounds remain in design
// units and a transform enlarges the container; otherwise guiScale multiplies the bounds
// themselves. At 1.5, a design of 800 by 600 makes an editor of 1200 by 900 either way. `force`
// matters only in the second.
void XLVAudioProcessorEditorBase::setGuiScale (float newScale, bool force)
{
    if (useTransformScaling)
    {
        guiScale = 1.0f;
        mainContainer.setTransform (juce::AffineTransform::scale (newScale));
    }
    else
    {
        if (newScale == guiScale && ! force)
            return;

        guiScale = newScale;

        // The container keeps its own scale, so a forced call with the same value sets the
        // editor's size again without calling setScale().
        if (std::exchange (mainContainer.scale, newScale) != newScale)
            mainContainer.setScale (newScale);
    }

    const auto size = mainContainer.getDesignBounds().toFloat() * newScale;
    // JUCE calls resized() from here, but only if the size has changed. Fractions are cut: 333 at
    // 1.25 is 416.25 and becomes 416.
    setSize ((int) size.getWidth(), (int) size.getHeight());
}

// Uses the scale of the moment, so the call has to be repeated after guiScale changes.
void XLVAudioProcessorEditorBase::setScaledBounds (juce::Component* child, float x, float y, float width,
                                                   float height) const
{
    child->setBounds (XLV::scaleBounds (juce::Rectangle (x, y, width, height), guiScale));
}

void XLVAudioProcessorEditorBase::setScaledBounds (juce::Component* child, int x, int y, int width, int height) const
{
    child->setBounds (XLV::scaleBounds (juce::Rectangle (x, y, width, height), guiScale));
}

void XLVAudioProcessorEditorBase::resized()
{
    mainContainer.setBounds (XLV::scaleBounds (mainContainer.getDesignBounds(), guiScale));

    for (auto* overlay : getOverlays())
        overlay->setBounds (mainContainer.getLocalBounds());

    // 25 at a scale of 1 and 37.5 at 1.5. With transform scaling guiScale is 1, so it stays at 25.
    popupMenuLookAndFeel.popupMenuFontHeight = guiScale * menuFontHeight;
}

void XLVAudioProcessorEditorBase::paint (juce::Graphics& g)
{
    // The editor is declared opaque, so it has to cover all of its pixels itself.
    g.fillAll (juce::Colours::black);
}

//==============================================================================
void XLVAudioProcessorEditorBase::setupSlider (juce::XLVSlider& slider, juce::Component* parent,
                                               juce::LookAndFeel* look, juce::Slider::SliderStyle style)
{
    slider.setupSlider (parent, look, style);
    slider.altClickResets = processor.wrapperType == juce::AudioProcessor::wrapperType_AAX;
    slider.contextMenuEnabled = parameterContextMenusEnabled;
    offerMidiLearn (slider.contextMenu);
}

void XLVAudioProcessorEditorBase::setupImageButton (juce::XLVSimpleImageButton& button, juce::Component* parent,
                                                    const juce::Image& normal, const juce::Image& over,
                                                    const juce::Image& down)
{
    button.setButtonImagesAndShow (parent, normal, over, down, false);
    button.contextMenuEnabled = parameterContextMenusEnabled;
    button.helpManager = this;
    offerMidiLearn (button.contextMenu);
}

// The choice in the menu goes to the processor alone; timerTick() opens the overlay when it finds
// midiLearnActive set.
void XLVAudioProcessorEditorBase::offerMidiLearn (juce::XLVParameterContextMenu& menu)
{
    menu.onMidiLearn = [this] (juce::XLVMidiMapping mapping)
    { frameworkProcessor.startMidiLearn (std::move (mapping)); };
    menu.midiLearnEnabled = true;
}

void XLVAudioProcessorEditorBase::showHelp (juce::Component* widget, juce::String text)
{
    // Nothing is hidden here: a bubble that is already up runs out by its own timer.
    if (text.isEmpty())
        return;

    juce::AttributedString help;
    // 1.5 % of the container's width, so 15 at 1000 pixels, which keeps the text in proportion to
    // the interface.
    help.append (text, juce::Font ((float) mainContainer.getWidth() * helpFontHeightPerWidth), juce::Colours::white);

    auto area = widget->getLocalBounds();

    // The bubble points at the slider's hit area, not at the whole component. The sign of hitRight
    // is turned, so -20 trims 20 pixels.
    if (const auto* slider = dynamic_cast<juce::XLVSlider*> (widget))
        area = area.withTrimmedTop (slider->hitTop).withTrimmedRight (-slider->hitRight);

    // The bubble is a child of mainContainer, so the target has to be in its coordinates.
    helpBubble.showAt (mainContainer.getLocalArea (widget, area), help);
}

//==============================================================================
void XLVAudioProcessorEditorBase::timerTick()
{
    XLV::handleQueuedWindowEvents();

    // With the flag up, the overlay is opened once and then left alone. With it down, an overlay
    // that is still visible gets the pending mapping at each tick.
    if (! frameworkProcessor.midiLearnActive)
        refreshMidiLearnOverlay();
    else if (! midiLearnComponent.isVisible())
        showMidiLearnOverlay();

    if (repaintOnTimer)
        repaint();
}

void XLVAudioProcessorEditorBase::showMidiLearnOverlay()
{
    // Clears the last result before the overlay can be seen.
    midiLearnComponent.detected = false;
    midiLearnComponent.setVisible (true);
    midiLearnComponent.toFront (true);
}

void XLVAudioProcessorEditorBase::refreshMidiLearnOverlay()
{
    if (! midiLearnComponent.isVisible())
        return;

    // Names note 60 C3 and note 61 C#3.
    constexpr int middleCOctave = 3;
    const auto& mapping = frameworkProcessor.pendingMidiLearn;
    const auto noteName = mapping.signal == juce::XLVMidiMapping::noteSignal
                              ? juce::MidiMessage::getMidiNoteName (mapping.number, true, true, middleCOctave)
                              : juce::String();

    midiLearnComponent.setDetectedMapping (getSignalName (mapping.signal), mapping.number, noteName);
}

//==============================================================================
void XLVAudioProcessorEditorBase::mouseDown (const juce::MouseEvent& event)
{
    // Exactly 2, so a third quick click does not reset again. The event's component is the one
    // that was clicked, which need not be the editor if it listens to others.
    if (event.getNumberOfClicks() == 2)
        handleResetGesture (event.eventComponent);
}

void XLVAudioProcessorEditorBase::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        handleResetGesture (event.eventComponent);
}

void XLVAudioProcessorEditorBase::visibilityChanged()
{
    // The destructor clears the same flag, since an editor can be destroyed while it is visible.
    frameworkProcessor.editorVisible = isVisible();
}

// Gives -1 both for a component that is not an XLVParametrizable and for one that has no parameter
// attached.
int XLVAudioProcessorEditorBase::getControlParameterIndex (juce::Component& component)
{
    auto* widget = dynamic_cast<juce::XLVParametrizable*> (&component);
    const auto* parameter = widget != nullptr ? widget->getParameter() : nullptr;
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void XLVAudioProcessorEditorBase::inputCalibrationCancelled()
{
    frameworkProcessor.startInputCalibration();
}

void XLVAudioProcessorEditorBase::tempoChanged (float bpm)
{
    frameworkProcessor.setHostTempo (bpm);
}

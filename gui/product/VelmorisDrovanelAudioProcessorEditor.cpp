#include "gui/product/VelmorisDrovanelAudioProcessorEditor.h"

#include "gui/product/BuildText.h"

namespace
{
constexpr int tooltipDelayMs = 2000;
constexpr int openManualItemId = 1;

float getLouder (const XLVAudioProcessorBase::Peaks& peaks)
{
    return std::max<float> (peaks[0], peaks[1]);
}
} // namespace

VelmorisDrovanelAudioProcessorEditor::VelmorisDrovanelAudioProcessorEditor (VelmorisDrovanelAudioProcessor& owner,
                                                                            juce::AudioProcessorValueTreeState& state)
    : XLVAudioProcessorEditorBase (owner, "Velmoris", "Velmoris Drovanel", DROVANEL_VERSION, velmoris::getBuildText()),
      audioProcessor (owner),
      mainPanel (state, *widgetSetup, &pluginSettings, owner)
{
    repaintOnTimer = false;
    useTransformScaling = true;
    parameterContextMenusEnabled = false;

    addGuiSizeOption ({ 1, "Small", 0.8f });
    addGuiSizeOption ({ 2, "Medium", 0.9f });
    addGuiSizeOption ({ 3, "Large", 1.0f });

    mainContainer.contentWidth = DrovanelComponent::designWidth;
    mainContainer.viewHeight = getPanelHeight();
    mainContainer.topPanel.setVisible (false);
    mainContainer.bottomBar.setVisible (false);

    setupMainPanel();
    aboutComponent.setManualFile (audioProcessor.getName(), {}, {});
    tooltipWindow.setMillisecondsBeforeTipAppears (tooltipDelayMs);

    const auto sizeId = pluginSettings.getGuiSize();
    sizeComboBox.setSelectedId (sizeId, juce::sendNotificationAsync);
    applyGuiSizeOption (sizeId);
}

VelmorisDrovanelAudioProcessorEditor::~VelmorisDrovanelAudioProcessorEditor()
{
    // An open menu holds on to the default look-and-feel, which may go with this editor before the base gets its turn.
    juce::PopupMenu::dismissAllActiveMenus();
    pluginSettings.save();
}

void VelmorisDrovanelAudioProcessorEditor::setupMainPanel()
{
    mainPanel.onInfoMenuRequested = [this] (juce::XLVImageButton* button) { showInfoMenu (button); };
    mainPanel.onSizeMenuRequested = [this] { toggleSizeMenu(); };
    mainPanel.onAdvancedPanelToggled = [this] (bool open) { setAdvancedPanelVisible (open); };
    mainPanel.stepLengthNames = VelmorisDrovanelAudioProcessor::getStepLengthChoices();

    sizeComboBox.setLookAndFeel (nullptr);
    mainPanel.sizeComboBox = &sizeComboBox;
    mainPanel.addChildComponent (sizeComboBox);
    mainPanel.resized();

    mainPanel.addMouseListener (this, true);
    mainContainer.viewContainer.addAndMakeVisible (mainPanel);
    syncSequencerDisplay();
}

void VelmorisDrovanelAudioProcessorEditor::setupSlider (juce::XLVSlider& slider, juce::Component* parent,
                                                        juce::LookAndFeel* look, juce::Slider::SliderStyle style)
{
    XLVAudioProcessorEditorBase::setupSlider (slider, parent, look, style);

    slider.setValueEditorLayout (70.0f, 30.0f, 16.0f, juce::Justification::centred);
    slider.valueEntryEnabled = false;
    slider.resetOnDoubleClick = true;
}

void VelmorisDrovanelAudioProcessorEditor::resized()
{
    XLVAudioProcessorEditorBase::resized();
    setScaledBounds (&mainPanel, 0.0f, 0.0f, (float) DrovanelComponent::designWidth, (float) getPanelHeight());
}

void VelmorisDrovanelAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    XLVAudioProcessorEditorBase::mouseDown (event);

    // A press outside the open size menu closes it before the panel hears of the press, and the combo box still
    // counts its popup as open until it is told. So the size button's click that follows knows to end the menu.
    sizeMenuOpenAtPress = sizeComboBox.isPopupActive();
}

void VelmorisDrovanelAudioProcessorEditor::mouseUp (const juce::MouseEvent& event)
{
    XLVAudioProcessorEditorBase::mouseUp (event);

    // The button has had its click by now. A click that no press leads to, as Return or a screen reader gives, must
    // not find the answer of a press long past.
    sizeMenuOpenAtPress = false;
}

int VelmorisDrovanelAudioProcessorEditor::getPanelHeight() const
{
    return advancedPanelOpen ? DrovanelComponent::openHeight : DrovanelComponent::closedHeight;
}

void VelmorisDrovanelAudioProcessorEditor::setAdvancedPanelVisible (bool open)
{
    advancedPanelOpen = open;
    mainContainer.viewHeight = getPanelHeight();
    applyGuiSizeOption (sizeComboBox.getSelectedId());
}

void VelmorisDrovanelAudioProcessorEditor::timerTick()
{
    XLVAudioProcessorEditorBase::timerTick();

    if (! sizeComboBox.isPopupActive())
        sizeMenuFocus.release();

    mainPanel.inputMeter.setLevel (getLouder (audioProcessor.inputPeak));
    mainPanel.outputMeter.setLevel (getLouder (audioProcessor.outputPeak));
    syncSequencerDisplay();
}

void VelmorisDrovanelAudioProcessorEditor::focusOfChildComponentChanged (FocusChangeType)
{
    sizeMenuFocus.ownerFocusChanged();
}

void VelmorisDrovanelAudioProcessorEditor::syncSequencerDisplay()
{
    const auto& engine = audioProcessor.engine;

    mainPanel.sequencerView.setBoundaries (engine.stepBoundaries[0], engine.stepBoundaries[1]);
    mainPanel.sequencerView.playhead.setPhase (engine.seqPhase);

    const int currentStep = engine.currentStep;
    const bool lightAll = mainPanel.bypassed;

    mainPanel.baseStepHighlight.setVisible (lightAll || currentStep == 0);
    mainPanel.step1Highlight.setVisible (lightAll || currentStep == 1);
    mainPanel.step2Highlight.setVisible (lightAll || currentStep == 2);
}

void VelmorisDrovanelAudioProcessorEditor::buildInfoMenu()
{
    infoMenu.clear();
    infoMenu.addItem (openManualItemId, "Open manual");
    infoMenu.addSeparator();
    infoMenu.addColouredItem (-1, getWrapperTypeName() + " 64-bit v" DROVANEL_VERSION, juce::Colours::grey, false);
}

void VelmorisDrovanelAudioProcessorEditor::showInfoMenu (juce::XLVImageButton* button)
{
    buildInfoMenu();

    if (modalRunner.showMenu (infoMenu, juce::PopupMenu::Options().withTargetComponent (button)) == openManualItemId)
        aboutComponent.openManual();
}

void VelmorisDrovanelAudioProcessorEditor::toggleSizeMenu()
{
    if (sizeComboBox.isPopupActive())
        sizeComboBox.hidePopup();
    else if (! sizeMenuOpenAtPress)
    {
        // The combo box's popup leaves the host's run loop going, and the host's answer to the click that opened it
        // may take the focus after the menu is up.
        sizeComboBox.showPopup();
        sizeMenuFocus.take();
    }
}

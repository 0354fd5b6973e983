/*
 * Joins the processor, the main panel and the framework's editor. The panel reports clicks through
 * callbacks, which open the menus or switch the advanced panel, and that in turn changes the
 * view's height and applies the current size option again. In the other direction, each timer tick
 * copies peaks, step boundaries and phase from the processor into the panel.
 */
#pragma once

#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"
#include "gui/framework/system/FocusHold.h"
#include "gui/product/looks/SharedDefaultLookAndFeel.h"
#include "gui/product/panel/DrovanelComponent.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"

/** The plug-in's editor: it sizes the main panel, runs its menus, and feeds its meters and sequencer view from the
    processor. Message thread only.
*/
class VelmorisDrovanelAudioProcessorEditor final : public XLVAudioProcessorEditorBase,
                                                   public juce::AudioProcessorValueTreeState::Listener
{
public:
    VelmorisDrovanelAudioProcessorEditor (VelmorisDrovanelAudioProcessor&, juce::AudioProcessorValueTreeState&);
    ~VelmorisDrovanelAudioProcessorEditor() override;

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void timerTick() override;
    void focusOfChildComponentChanged (FocusChangeType) override;
    void setupSlider (juce::XLVSlider&, juce::Component* parent, juce::LookAndFeel*,
                      juce::Slider::SliderStyle) override;
    /* Does nothing, because the panel follows the parameters through a relay of its own. */
    void parameterChanged (const juce::String&, float) override {}

private:
    void setupMainPanel();
    void syncSequencerDisplay();
    void buildInfoMenu();
    void showInfoMenu (juce::XLVImageButton*);
    void toggleSizeMenu();
    void setAdvancedPanelVisible (bool open);
    int getPanelHeight() const;

    VelmorisDrovanelAudioProcessor& audioProcessor;
    bool advancedPanelOpen = false;
    /* Set at each press and cleared at its release, so that a click on the size button which has
       just closed the menu does not open it again. */
    bool sizeMenuOpenAtPress = false;
    /* Stands before the panel, so that the default look is in place when the panel's widgets are
       made and is let go only after them. */
    juce::SharedResourcePointer<velmoris::SharedDefaultLookAndFeel> defaultLookAndFeel;
    DrovanelComponent mainPanel;
    juce::PopupMenu infoMenu;
    XLV::FocusHold sizeMenuFocus { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorisDrovanelAudioProcessorEditor)
};

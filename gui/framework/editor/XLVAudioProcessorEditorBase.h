#pragma once

#include "gui/framework/bubbles/BubbleMessageComponent.h"
#include "gui/framework/editor/XLVMainContainerComponent.h"
#include "gui/framework/editor/XLVPluginSettings.h"
#include "gui/framework/looks/PopupMenuLookAndFeel.h"
#include "gui/framework/overlays/AboutComponent.h"
#include "gui/framework/overlays/InputCalibrationComponent.h"
#include "gui/framework/overlays/XLVMidiLearnComponent.h"
#include "gui/framework/overlays/XLVMidiMappingsComponent.h"
#include "gui/framework/presets/PresetMenuComponent.h"
#include "gui/framework/system/ModalRunner.h"
#include "gui/framework/system/RepaintWatchdog.h"
#include "gui/framework/widgets/XLVSimpleImageButton.h"
#include "gui/framework/widgets/XLVSlider.h"
#include "gui/framework/widgets/XLVTempoBoxComponent.h"
#include "processor/framework/XLVAudioProcessorBase.h"

/** The shell of a product's editor: the scaled containers, the overlays, the size options, help and the timer.
    Message thread only.

    A product gives `mainContainer` its design size, adds its size options and applies one; until then the editor has
    no size.
*/
class XLVAudioProcessorEditorBase : public juce::AudioProcessorEditor,
                                    public juce::Button::Listener,
                                    public juce::Timer,
                                    public juce::InputCalibrationListener,
                                    public juce::ContextualHelpManager,
                                    public juce::XLVTempoBoxComponent::TempoListener
{
public:
    struct GuiSizeOption
    {
        int id = -1;
        juce::String name;
        float scale = 1.0f;
    };

    /** Lets a panel have its widgets set up by the editor without knowing the editor. Must not outlive it. */
    struct WidgetSetup
    {
        std::function<void (juce::XLVSlider&, juce::Component* parent, juce::LookAndFeel*, juce::Slider::SliderStyle)>
            setupSlider;

        std::function<void (juce::XLVSimpleImageButton&, juce::Component* parent, const juce::Image& normal,
                            const juce::Image& over, const juce::Image& down)>
            setupImageButton;
    };

    /** The processor must be an `XLVAudioProcessorBase`. */
    XLVAudioProcessorEditorBase (juce::AudioProcessor&, const juce::String& companyName,
                                 const juce::String& productName, const juce::String& versionText,
                                 const juce::String& buildText);
    ~XLVAudioProcessorEditorBase() override;

    /** An option without a name, or with id 0, can be applied but is not offered to the user. */
    void addGuiSizeOption (const GuiSizeOption& option);

    /** Scales the GUI and notes the choice in `pluginSettings`. An unknown id gives scale 1. */
    void applyGuiSizeOption (int id);

    /** Resizes the editor. In layout mode an unchanged scale does nothing unless forced. */
    virtual void setGuiScale (float newScale, bool force);

    void setScaledBounds (juce::Component* child, float x, float y, float width, float height) const;
    void setScaledBounds (juce::Component* child, int x, int y, int width, int height) const;

    virtual void timerTick();
    virtual void handleResetGesture (juce::Component*) {}
    virtual void setupSlider (juce::XLVSlider&, juce::Component* parent, juce::LookAndFeel*, juce::Slider::SliderStyle);

    juce::String getWrapperTypeName() const;
    void buildEditorMenu();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void visibilityChanged() override;
    int getControlParameterIndex (juce::Component&) override;

    void buttonClicked (juce::Button*) override {}
    void timerCallback() override { timerTick(); }
    void inputCalibrationCancelled() override;
    void showHelp (juce::Component*, juce::String text) override;
    void tempoChanged (float bpm) override;

    XLVAudioProcessorBase& frameworkProcessor;
    XLV::PopupMenuLookAndFeel popupMenuLookAndFeel;
    const std::unique_ptr<WidgetSetup> widgetSetup = std::make_unique<WidgetSetup>();
    XLVMainContainerComponent mainContainer;
    juce::PresetMenuComponent frameworkPresetMenu;
    juce::AboutComponent aboutComponent;
    juce::XLVMidiMappingsComponent midiMappingsComponent;
    juce::XLVMidiLearnComponent midiLearnComponent;
    juce::InputCalibrationComponent inputCalibrationComponent;
    XLV::BubbleMessageComponent helpBubble;
    juce::XLVTempoBoxComponent tempoBox;
    XLVPluginSettings pluginSettings;
    juce::ComboBox sizeComboBox;
    const std::unique_ptr<juce::PopupMenu> editorMenu = std::make_unique<juce::PopupMenu>();
    juce::TooltipWindow tooltipWindow;

    bool repaintOnTimer = true;
    bool showPresetsInMenu = true;
    bool parameterContextMenusEnabled = false;

    /** Scales `mainContainer` by a transform. Otherwise every component lays its children out at the scale. */
    bool useTransformScaling = false;

    /** Negative until the first scale is applied, and then always 1 in transform mode. */
    float guiScale = -1.0f;

    XLV::ModalRunner modalRunner;

private:
    void addOverlays();
    std::array<juce::Component*, 4> getOverlays();
    void setupImageButton (juce::XLVSimpleImageButton&, juce::Component* parent, const juce::Image& normal,
                           const juce::Image& over, const juce::Image& down);
    void offerMidiLearn (juce::XLVParameterContextMenu&);
    void showMidiLearnOverlay();
    void refreshMidiLearnOverlay();

    void loadLiveSetWithChooser();
    void saveLiveSetWithChooser();
    void clearLiveSet();
    void loadMidiMappingsWithChooser();
    void saveMidiMappingsWithChooser();
    void loadWithChooser (XLV::UserFileModel&, const juce::String& title);
    void saveWithChooser (XLV::UserFileModel&, const juce::String& title);
    juce::File chooseFile (const XLV::UserFileModel&, const juce::String& title, int modeFlags);

    juce::HashMap<int, GuiSizeOption> guiSizeOptions;

#if JUCE_WINDOWS
    XLV::RepaintWatchdog repaintWatchdog { *this };
#endif

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVAudioProcessorEditorBase)
};

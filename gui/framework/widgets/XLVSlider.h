#pragma once

#include "gui/framework/bubbles/ContextualHelpManager.h"
#include "gui/framework/bubbles/SettableHintClient.h"
#include "gui/framework/bubbles/ValueBubbleHost.h"
#include "gui/framework/widgets/InsetHitArea.h"
#include "gui/framework/widgets/XLVParameterContextMenu.h"
#include "gui/framework/widgets/XLVParametrizable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace juce
{
/** The framework's knob and fader: a slider with fine dragging, reset gestures, typed entry, a value bubble and a
    parameter menu. Message thread only.
*/
class XLVSlider : public Slider,
                  private TextEditor::Listener,
                  public FocusChangeListener,
                  public XLVParametrizable,
                  public XLV::SettableHintClient,
                  public XLV::ValueBubbleHost,
                  public XLV::InsetHitArea
{
public:
    /** Binds a slider to a parameter, whose default becomes the value that the reset gestures return to.
        Must be destroyed before the slider.
    */
    class SliderAttachment
    {
    public:
        SliderAttachment (AudioProcessorValueTreeState&, const String& parameterID, XLVSlider&);
        virtual ~SliderAttachment() = default;

    private:
        std::unique_ptr<SliderParameterAttachment> attachment;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderAttachment)
    };

    enum Thumb
    {
        onlyThumb,
        minimumThumb,
        maximumThumb
    };

    static constexpr int initialDragSensitivity = 100;
    static constexpr int sizeOfThumbImage = -1;
    static constexpr float keepFontHeight = -1.0f;

    XLVSlider();

    /** Shows the slider in the parent, without a text box and with JUCE's own pop-up switched on. */
    void setupSlider (Component* parent, LookAndFeel*, SliderStyle);

    void setValueEditorLayout (float width, float height, float fontHeight, int justification);

    /** Where a value lies along the track, in pixels. */
    float getThumbPosition (double value);

    /** The `Thumb` nearest to the mouse. */
    int getThumbIndexAt (const MouseEvent&);

    void showPopupDisplay() override;
    void updatePopupText (double value);

    RangedAudioParameter* getParameter() override { return parameter; }
    void setParameter (RangedAudioParameter*) override;

    void mouseMove (const MouseEvent&) override;
    void mouseExit (const MouseEvent&) override;
    void mouseDown (const MouseEvent&) override;
    void mouseDrag (const MouseEvent&) override;
    void mouseUp (const MouseEvent&) override;
    void mouseDoubleClick (const MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void modifierKeysChanged (const ModifierKeys&) override;
    void valueChanged() override;
    double getValueFromText (const String&) override;
    String getTextFromValue (double) override;
    void globalFocusChanged (Component*) override;

    /** The reset gesture is alt-click instead of ctrl-click. */
    bool altClickResets = false;

    /** A click steps the value by one interval, and past the maximum to 0. */
    bool clickToStep = false;

    /** A double-click opens a field to type the value in. It takes precedence over `resetOnDoubleClick`. */
    bool valueEntryEnabled = true;
    bool resetOnDoubleClick = false;

    /** A linear slider takes the mouse only around its thumbs. */
    bool thumbOnlyHit = false;

    /** Pixels for a full sweep, without and with shift. Every press applies them over `setMouseDragSensitivity`. */
    float dragSensitivity = (float) initialDragSensitivity;
    int fineDragSensitivity = 1000;

    /** Unless 0, this multiple of `dragSensitivity` replaces `fineDragSensitivity`. */
    float fineDragFactor = 0.0f;

    /** The sides on which the bubble may appear, as `BubbleComponent::BubblePlacement` flags. */
    int popupPlacement = BubbleComponent::above;
    Point<int> popupOffset;
    bool popupFollowsThumb = false;

    /** Values that read as a fixed text. A pair counts while its text is not empty. */
    float specialValue1 = 0.0f;
    String specialText1;
    float specialValue2 = 0.0f;
    String specialText2;

    // Read by the look-and-feel
    int thumbWidth = sizeOfThumbImage;
    int thumbHeight = sizeOfThumbImage;
    bool drawDesaturated = false;

    ContextualHelpManager* helpManager = nullptr;

    bool contextMenuEnabled = false;
    XLVParameterContextMenu contextMenu { this };

private:
    void applyDragSensitivity (bool fine);
    bool canSetSingleValue() const;
    void resetToDefault();
    void stepValue();
    bool isNearThumb (double value, Point<int> position);

    double getSelectedValue() const;
    Rectangle<int> getPopupTarget (const XLV::ValueBubble&, double value);

    void showValueEditor();
    void textEditorReturnKeyPressed (TextEditor&) override;
    void textEditorEscapeKeyPressed (TextEditor&) override;
    void textEditorFocusLost (TextEditor&) override;

    RangedAudioParameter* parameter = nullptr;
    TextEditor valueEditor;
    int editingThumb = onlyThumb;
    bool fineDragActive = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVSlider)
};
} // namespace juce

/*
 * Binds a slider to a parameter and turns its value into text, a bubble and a field for typing. A
 * value change refreshes the bubble through `updatePopupText`, which asks `getTextFromValue` for
 * the words and `getPopupTarget` for the place. Bubble and field share `editingThumb`, which the
 * mouse handlers set and which decides whose value is shown or written. The two exclude each other
 * in one direction: no bubble opens while the field is visible.
 */
#include "gui/framework/widgets/XLVSlider.h"

namespace juce
{
namespace
{
constexpr int valueEditorWidth = 40;
constexpr int valueEditorHeight = 28;
constexpr auto typeableCharacters = "+-.0123456789";
constexpr double kilo = 1000.0;

// With the bubble's content height, half the distance that the bubble jumps to get from below the thumb to above it.
constexpr float thumbClearance = 13.0f;
} // namespace

XLVSlider::SliderAttachment::SliderAttachment (AudioProcessorValueTreeState& state, const String& parameterID,
                                               XLVSlider& slider)
{
    auto* boundParameter = state.getParameter (parameterID);

    if (boundParameter != nullptr)
        attachment = std::make_unique<SliderParameterAttachment> (*boundParameter, slider, state.undoManager);

    // Comes after the attachment, which has by now given the slider the parameter's range and text
    // conversion, so the text refresh in `setParameter` uses them.
    slider.setParameter (boundParameter);

    // The slider's own gestures do the resetting.
    slider.setDoubleClickReturnValue (false, slider.getDoubleClickReturnValue(), ModifierKeys::altModifier);
}

XLVSlider::XLVSlider()
{
    setSliderStyle (RotaryVerticalDrag);
    setWantsKeyboardFocus (true);
    setMouseDragSensitivity (initialDragSensitivity);

    // Ctrl and alt belong to the reset gesture, so no key swaps the drag mode.
    setVelocityModeParameters (1.0, 1, 0.0, false);

    valueEditor.addListener (this);
    valueEditor.setSelectAllWhenFocused (true);
    // A length of 0 means no limit. The filter applies to typing, not to `setText`, so a "k" in
    // the text that the field opens with stays until the user removes it.
    valueEditor.setInputRestrictions (0, typeableCharacters);
    valueEditor.setSize (valueEditorWidth, valueEditorHeight);
    addChildComponent (valueEditor);
}

// The parent must not be null. The look stays the caller's property, and a null one makes the
// slider inherit its parent's.
void XLVSlider::setupSlider (Component* parent, LookAndFeel* look, SliderStyle style)
{
    parent->addAndMakeVisible (this);
    setSliderStyle (style);
    setPopupDisplayEnabled (true, true, parent, defaultHoverTimeoutMs);
    setTextBoxStyle (NoTextBox, true, 0, 0);
    setLookAndFeel (look);

    // In the parent, the editor can be larger than the slider.
    parent->addChildComponent (valueEditor);
    // Once it is a child of the parent, the editor no longer inherits the slider's look and has to
    // be given it.
    valueEditor.setLookAndFeel (&getLookAndFeel());
}

void XLVSlider::setParameter (RangedAudioParameter* newParameter)
{
    if (parameter == newParameter)
        return;

    parameter = newParameter;
    updateText();
    repaint();
}

String XLVSlider::getTextFromValue (double value)
{
    // The match is exact after widening the float: 0.5f matches 0.5, but 0.1f does not match the
    // double 0.1. If both pairs hold the same value, the first one wins.
    if (specialText1.isNotEmpty() && value == (double) specialValue1)
        return specialText1;

    if (specialText2.isNotEmpty() && value == (double) specialValue2)
        return specialText2;

    return Slider::getTextFromValue (value);
}

double XLVSlider::getValueFromText (const String& text)
{
    if (specialText1.isNotEmpty() && text == specialText1)
        return specialValue1;

    if (specialText2.isNotEmpty() && text == specialText2)
        return specialValue2;

    return Slider::getValueFromText (text);
}

double XLVSlider::getSelectedValue() const
{
    if (! isTwoValue())
        return getValue();

    // Before the first press `editingThumb` is still `onlyThumb`, and a two-value slider then
    // reports its maximum.
    return editingThumb == minimumThumb ? getMinValue() : getMaxValue();
}

//==============================================================================
void XLVSlider::showPopupDisplay()
{
    if (getPopupDisplay() != nullptr || valueEditor.isVisible() || ! isEnabled())
        return;

    auto& bubble = createPopupDisplay (*this, getLookAndFeel().getSliderPopupFont (*this));
    bubble.setAllowedPlacement (getLookAndFeel().getSliderPopupPlacement (*this));

    // A look may draw no box around the text, and the letters themselves must not cast a shadow.
    bubble.setComponentEffect (nullptr);

    // Text and place are set before the bubble is shown, so that it does not appear blank or in
    // the wrong spot.
    updatePopupText (getSelectedValue());
    bubble.setVisible (true);
}

void XLVSlider::updatePopupText (double value)
{
    if (auto* bubble = getPopupDisplay())
        bubble->update (getTextFromValue (value), getPopupTarget (*bubble, getSelectedValue()));
}

Rectangle<int> XLVSlider::getPopupTarget (const XLV::ValueBubble& bubble, double value)
{
    if (! popupFollowsThumb)
        return bubble.toTargetArea (getLocalBounds()) + popupOffset;

    auto offset = popupOffset;

    // In the lower half of the range the bubble moves above the thumb. With an offset of 40 and a
    // content height of 20, y becomes 40 - 2 * (20 + 13) = -26.
    if (valueToProportionOfLength (value) < 0.5)
        offset.y = (int) ((float) offset.y - 2.0f * (bubble.getContentHeight() + thumbClearance));

    // `withY` keeps the height, so the top edge of the target, not its centre, lies at the thumb.
    return bubble.toTargetArea (getLocalBounds().withY ((int) getThumbPosition (value))) + offset;
}

void XLVSlider::valueChanged()
{
    if (popupEnabled)
        updatePopupText (getSelectedValue());
}

//==============================================================================
void XLVSlider::setValueEditorLayout (float width, float height, float fontHeight, int justification)
{
    valueEditor.setSize ((int) width, (int) height);
    valueEditor.setJustification (justification);

    if (fontHeight != keepFontHeight)
        valueEditor.setFont (Font (fontHeight));
}

void XLVSlider::showValueEditor()
{
    // Asking for the actual parent keeps this right both before and after `setupSlider` has moved
    // the editor out of the slider.
    if (auto* editorParent = valueEditor.getParentComponent())
        valueEditor.setCentrePosition (editorParent->getLocalArea (this, getLocalBounds()).getCentre());

    // A special text could not be edited into a number.
    valueEditor.setText (Slider::getTextFromValue ((double) (float) getSelectedValue()));
    // The editor must be visible before `toFront` can give it the focus, which in turn selects the
    // whole text for overtyping.
    valueEditor.setVisible (true);
    valueEditor.toFront (true);
}

void XLVSlider::textEditorReturnKeyPressed (TextEditor&)
{
    const auto text = valueEditor.getText();
    // A "k" scales the number that was read: "1.5k" read as 1.5 becomes 1500.
    const auto value = getValueFromText (text) * (text.containsChar ('k') ? kilo : 1.0);

    // The `false` forbids pushing the other thumb, so a minimum typed above the maximum stops at
    // the maximum.
    if (editingThumb == minimumThumb)
        setMinValue (value, sendNotificationAsync, false);
    else if (editingThumb == maximumThumb)
        setMaxValue (value, sendNotificationAsync, false);
    else
        setValue (value, sendNotificationAsync);

    valueEditor.setVisible (false);
}

void XLVSlider::textEditorEscapeKeyPressed (TextEditor&)
{
    valueEditor.setVisible (false);
}

void XLVSlider::textEditorFocusLost (TextEditor&)
{
    // This arrives asynchronously, so the editor may have the focus again by now.
    if (! valueEditor.hasKeyboardFocus (true))
        valueEditor.setVisible (false);
}

void XLVSlider::globalFocusChanged (Component*)
{
    valueEditor.setVisible (false);
}
} // namespace juce

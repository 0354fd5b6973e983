/*
 * Shows a listening text until a mapping is reported, then the mapping for a moment before it
 * hides. The running timer marks that moment. Cancelling calls the owner's callback and hides the
 * overlay at once.
 */
#include "gui/framework/overlays/XLVMidiLearnComponent.h"

#include "gui/framework/overlays/OverlayStyle.h"

namespace juce
{
XLVMidiLearnComponent::XLVMidiLearnComponent (MidiMappingModel& model) : mappingModel (model)
{
    XLV::OverlayStyle::styleButton (cancelButton);
    cancelButton.addListener (this);
    addAndMakeVisible (cancelButton);
}

void XLVMidiLearnComponent::setDetectedMapping (const String& type, int newNumber, const String& name)
{
    constexpr int hideDelayMs = 1500;

    // A running timer means that a result is on show. Without this check a stream of messages
    // would keep replacing the text and restarting the delay.
    if (isTimerRunning())
        return;

    messageType = type;
    number = newNumber;
    noteName = name.isEmpty() ? String() : "(" + name + ")";
    // Stays set after the overlay hides; nothing in this class clears it.
    detected = true;
    repaint();
    startTimer (hideDelayMs);
}

String XLVMidiLearnComponent::getStatusText() const
{
    // Type "Note", number 60 and name "C3" give "Note #60 (C3) detected".
    return detected ? messageType + " #" + String (number) + " " + noteName + " detected" : "Listening...";
}

void XLVMidiLearnComponent::paint (Graphics& g)
{
    constexpr float textTop = 0.36f;
    const auto height = (float) getHeight();

    XLV::OverlayStyle::paintBackdrop (g, height);
    XLV::OverlayStyle::drawLine (g, getStatusText(), height * textTop, getWidth(), height);
}

void XLVMidiLearnComponent::resized()
{
    using namespace XLV::OverlayStyle;
    const auto height = (float) getHeight();

    placeButton (cancelButton, { (float) getWidth() * buttonWidth, height * buttonHeight }, height);
}

void XLVMidiLearnComponent::buttonClicked (Button*)
{
    NullCheckedInvocation::invoke (onCancel);
    setVisible (false);
}

void XLVMidiLearnComponent::timerCallback()
{
    setVisible (false);
    stopTimer();
}
} // namespace juce

/*
 * Shows a prompt, a progress bar and a cancel button over a dark backdrop. The bar reads
 * `progress` by reference, so the owner just writes the field; `completed` and `prompt` are read
 * at the next paint.
 */
#include "gui/framework/overlays/InputCalibrationComponent.h"

#include "gui/framework/overlays/OverlayStyle.h"

namespace juce
{
InputCalibrationComponent::InputCalibrationComponent()
{
    progressBar.setColour (ProgressBar::backgroundColourId, Colours::grey);
    progressBar.setColour (ProgressBar::foregroundColourId, Colours::darkgrey.darker());
    addAndMakeVisible (progressBar);

    XLV::OverlayStyle::styleButton (cancelButton);
    cancelButton.addListener (this);
    addAndMakeVisible (cancelButton);
}

void InputCalibrationComponent::paint (Graphics& g)
{
    using namespace XLV::OverlayStyle;
    const auto height = (float) getHeight();

    paintBackdrop (g, height);
    drawLine (g, completed ? "Process complete" : prompt, height * linePitch * 2.0f, getWidth(), height);
}

void InputCalibrationComponent::resized()
{
    using namespace XLV::OverlayStyle;
    constexpr float barLine = 3.2f;
    const auto height = (float) getHeight();

    // At height 500 the text starts at 130, the bar at 208 and the button at 364. The bar keeps
    // the horizontal position it already has.
    progressBar.setBounds (progressBar.getX(), (int) (height * linePitch * barLine), getWidth() / 2,
                           (int) (height * buttonHeight));
    placeButton (cancelButton, { (float) getWidth() * buttonWidth * contentScale, height * buttonHeight }, height);
}

void InputCalibrationComponent::buttonClicked (Button*)
{
    // Without a listener the click has no effect, and the overlay stays open.
    if (listener == nullptr)
        return;

    listener->inputCalibrationCancelled();
    setVisible (false);
}

void InputCalibrationComponent::timerCallback()
{
    setVisible (false);
    // JUCE timers repeat, so it is stopped after the first call.
    stopTimer();
}
} // namespace juce

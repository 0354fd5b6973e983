/*
 * Lays a slider over a label, so that dragging the number changes the tempo. Each change the
 * slider reports is written to the label and then handed to the listener and the callback.
 */
#include "gui/framework/widgets/XLVTempoBoxComponent.h"

namespace juce
{
namespace
{
constexpr int slowestBpm = 1;
constexpr int fastestBpm = 960;
constexpr int defaultBpm = 120;
constexpr float pixelsForFullSweep = 60.0f;

constexpr int imageTop = -1;
constexpr int readOutTop = 17;
constexpr int readOutWidth = 50;
constexpr int readOutHeight = 30;
constexpr float fontHeightPerWidth = 0.15f;
} // namespace

XLVTempoBoxComponent::XLVTempoBoxComponent()
{
    // Clicks fall through the picture to the box, whose double-click handler forwards them to the
    // slider.
    image.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (image);

    label.setText (String (defaultBpm), dontSendNotification);
    label.setJustificationType (Justification::centred);
    addAndMakeVisible (label);

    slider.setupSlider (this, &sliderLookAndFeel, Slider::RotaryVerticalDrag);
    // Undoes the pop-up that `setupSlider` has just switched on, so this must follow it.
    slider.setPopupDisplayEnabled (false, false, nullptr);
    slider.setRange (slowestBpm, fastestBpm, 1.0);
    // The notification arrives from the message loop, after `onValueChange` is set below.
    slider.setValue (defaultBpm, sendNotificationAsync);
    slider.setDoubleClickReturnValue (false, defaultBpm);
    // 959 steps over 60 pixels make about 16 bpm per pixel.
    slider.dragSensitivity = pixelsForFullSweep;
    slider.onValueChange = [this] { tempoChanged(); };
}

void XLVTempoBoxComponent::tempoChanged()
{
    const auto bpm = (float) slider.getValue();
    label.setText (String ((int) bpm), sendNotification);

    if (tempoListener != nullptr)
        tempoListener->tempoChanged (bpm);

    if (onTempoChanged != nullptr)
        onTempoChanged (bpm);
}

void XLVTempoBoxComponent::mouseDoubleClick (const MouseEvent& e)
{
    if (e.eventComponent == this)
        slider.mouseDoubleClick (e);
}

void XLVTempoBoxComponent::resized()
{
    const auto picture = image.getImage().getBounds();

    setScaledBounds (&image, 0, imageTop, picture.getWidth(), picture.getHeight());
    setScaledBounds (&label, picture.getWidth(), readOutTop, readOutWidth, readOutHeight);
    // Copies the label's bounds, which must therefore be set first.
    slider.setBounds (label.getBounds());
    label.setFont (Font ((float) getWidth() * fontHeightPerWidth));
}
} // namespace juce

/*
 * Shows a band's Q as a dot on a line, while a slider spread over the control holds the value and
 * takes the drags. Painting reads the slider directly, and its changes are passed on through
 * onChange.
 */
#include "gui/framework/equaliser/QComponent.h"

namespace XLV
{
namespace
{
constexpr float initialValue = 0.707f;
constexpr double skew = 0.5;
constexpr int fullDragPixels = 60;
constexpr float hoverBrightening = 0.4f;
} // namespace

QComponent::QComponent (juce::NormalisableRange<float> qRange) : range (std::move (qRange))
{
    slider.setupSlider (this, &lookAndFeel, juce::Slider::RotaryHorizontalDrag);
    slider.setPopupDisplayEnabled (false, false, nullptr);
    // A skew of 0.5 squares the slider's proportion, so half the travel reaches only a quarter of
    // the range and low values get finer control.
    slider.setNormalisableRange ({ range.start, range.end, range.interval, skew });
    slider.setValue (initialValue, juce::dontSendNotification);
    slider.dragSensitivity = fullDragPixels;
    slider.setMouseDragSensitivity (fullDragPixels);
    slider.setScrollWheelEnabled (false);
    // onChange is looked up at each change, so it may be set after construction.
    slider.onValueChange = [this] { juce::NullCheckedInvocation::invoke (onChange); };

    // The slider covers the control, which would otherwise never hear of the pointer.
    slider.addMouseListener (this, false);
}

void QComponent::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
}

void QComponent::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
}

void QComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto diameter = (float) getHeight();
    const auto middle = diameter / 2.0f;
    const auto travel = juce::jmap ((float) slider.getValue(), range.start, range.end, 0.0f, width - diameter);
    // With width 50, height 10 and the value a quarter up the range, travel is 10: the dot starts
    // at 10, or at 30 when mirrored.
    const auto dotLeft = mirrored ? width - diameter - travel : travel;

    g.setColour (! active ? juce::Colours::grey : hovered ? colour.brighter (hoverBrightening) : colour);
    g.fillEllipse (dotLeft, 0.0f, diameter, diameter);

    if (mirrored)
        g.drawLine (0.0f, middle, dotLeft, middle);
    else
        g.drawLine (dotLeft + diameter, middle, width, middle);
}

void QComponent::resized()
{
    slider.setBounds (getLocalBounds());
}
} // namespace XLV

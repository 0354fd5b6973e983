#pragma once

#include "gui/framework/widgets/XLVTextButton.h"

namespace juce
{
struct InputCalibrationListener
{
    virtual ~InputCalibrationListener() = default;

    virtual void inputCalibrationCancelled() = 0;
};

/** The overlay shown while the input level is measured. Its owner drives `progress` and `completed`, and starts
    the timer to have it hide.
*/
class InputCalibrationComponent : public Component, public Button::Listener, public Timer
{
public:
    InputCalibrationComponent();

    void paint (Graphics&) override;
    void resized() override;
    void buttonClicked (Button*) override;
    void timerCallback() override;

    float contentScale = 1.0f;
    double progress = 0.0;
    ProgressBar progressBar { progress };
    bool completed = false;
    InputCalibrationListener* listener = nullptr;
    XLVTextButton cancelButton { "Cancel" };
    String prompt = "Play instrument, strum chords...";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InputCalibrationComponent)
};
} // namespace juce

#pragma once

#include "processor/framework/MidiMappingModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** The overlay shown while the processor waits for a MIDI message to learn, and briefly after it got one. */
class XLVMidiLearnComponent : public Component, public Button::Listener, public Timer
{
public:
    explicit XLVMidiLearnComponent (MidiMappingModel& model);

    /** Shows the message and hides the overlay a moment later. Further calls are ignored until then. */
    void setDetectedMapping (const String& type, int newNumber, const String& name);

    String getStatusText() const;

    void paint (Graphics&) override;
    void resized() override;
    void buttonClicked (Button*) override;
    void timerCallback() override;

    std::function<void()> onCancel;
    bool detected = false;
    MidiMappingModel& mappingModel;
    TextButton cancelButton { "Cancel" };

private:
    String messageType;
    int number = -1;
    String noteName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVMidiLearnComponent)
};
} // namespace juce

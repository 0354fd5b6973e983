#pragma once

#include "gui/framework/system/ModalRunner.h"
#include "processor/framework/XLVMidiMapping.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace juce
{
/** The right-click menu of a widget that stands for a host parameter. Message thread only. */
class XLVParameterContextMenu
{
public:
    explicit XLVParameterContextMenu (Component* widget);

    /** Blocks until the user has answered. The widget may have been deleted by the time this returns. */
    void show (Rectangle<int> screenArea, AudioProcessorParameter*);

    std::function<bool()> isLocked;
    std::function<void (XLVMidiMapping)> onMidiLearn;
    std::function<void()> onToggleLock;
    bool midiLearnEnabled = false;
    bool lockEnabled = false;

private:
    PopupMenu buildMenu (const AudioProcessorParameterWithID*);

    Component* owner;
    LookAndFeel_V4 menuLookAndFeel;
    XLV::ModalRunner modalRunner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVParameterContextMenu)
};
} // namespace juce

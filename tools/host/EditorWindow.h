#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
/** A window around a plug-in's editor that follows the editor's size. Closing it quits the program. */
class EditorWindow : public juce::DocumentWindow
{
public:
    /** Throws `Failure` if the plug-in gives no editor. */
    explicit EditorWindow (juce::AudioProcessor& plugin);

private:
    void closeButtonPressed() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};
} // namespace host

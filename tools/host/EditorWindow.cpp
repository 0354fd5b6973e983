#include "tools/host/EditorWindow.h"

#include "tools/host/Failure.h"

namespace host
{
EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton, false)
{
    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure ("the plug-in's editor cannot be opened");

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);

    // High on the screen, since the editor grows downwards.
    constexpr int topMargin = 60;
    centreWithSize (getWidth(), getHeight());
    setTopLeftPosition (getX(), std::min (getY(), getParentMonitorArea().getY() + topMargin));

    // Only now: a window manager that has seen the window at its default size may put it back to that.
    addToDesktop();
    setVisible (true);
}

void EditorWindow::closeButtonPressed()
{
    juce::JUCEApplicationBase::quit();
}
} // namespace host

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Runs a component's menus and dialogs, and takes them away when it is destroyed. Message thread only.

    A host may close the editor while one of these calls is blocked. The call then returns as if the user had
    cancelled, so a caller is safe as long as it touches nothing of its own after a cancelled dialog. Declare the
    runner after every look-and-feel that its dialogs use.
*/
class ModalRunner
{
public:
    ModalRunner() = default;
    ~ModalRunner();

    /** Blocks until the menu closes, and returns the chosen item's id or 0. Items' actions die with the runner.
        Move a local menu in: left on the caller's stack, it would outlive its look-and-feel.
    */
    int showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options);

    /** Blocks until the window is answered. If that was with result 1, lets `readAnswers` see it and returns true. */
    bool confirm (std::unique_ptr<juce::AlertWindow> window,
                  const std::function<void (juce::AlertWindow&)>& readAnswers = {});

    /** Blocks until the chooser closes, and returns the chosen files. The flags are `FileBrowserComponent`'s. */
    juce::Array<juce::File> chooseFiles (const juce::String& title, const juce::File& startFolder,
                                         const juce::String& pattern, int flags);

    /** Shows a box with JUCE's default button and returns at once. */
    void showMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message);

    /** The platform's file dialogs cannot be answered from the message loop; JUCE's own can. */
    static inline bool useNativeFileDialogs = true;

private:
    void guardActions (juce::PopupMenu& menu);

    juce::OwnedArray<juce::PopupMenu> menus;
    juce::OwnedArray<juce::AlertWindow> alerts;
    juce::OwnedArray<juce::FileChooser> choosers;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModalRunner)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModalRunner)
};
} // namespace XLV

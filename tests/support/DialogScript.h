#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>

namespace test
{
/** Answers menus, alert windows and file choosers from the message loop, in the order scripted.

    Script the answers first, then do what opens the dialogs, then call `finish`. A dialog that is not the expected
    one fails the test and is dismissed; so does an answer that is never used.
*/
class DialogScript : private juce::Timer
{
public:
    DialogScript();
    ~DialogScript() override;

    /** Chooses an item by its text, after those of the sub-menus that lead to it. */
    DialogScript& chooseItem (const juce::StringArray& path);

    /** Shows `inspect` the texts of the menu's headers and enabled items, then dismisses the menu. */
    DialogScript& dismissMenu (std::function<void (const juce::StringArray&)> inspect = {});

    /** Expects an alert window with these texts, lets `fillIn` work on it, and clicks the button. */
    DialogScript& answerAlert (const juce::String& title, const juce::String& message, const juce::String& button,
                               std::function<void (juce::AlertWindow&)> fillIn = {});

    /** Expects a file chooser with this title and picks the files, all from one folder. None cancels it. */
    DialogScript& chooseFiles (const juce::String& title, const juce::Array<juce::File>& files);

    /** Expects any dialog, and leaves it to `action` to make it go away. */
    DialogScript& then (std::function<void (juce::Component& dialog)> action);

    /** Runs the message loop until every answer has been used and the last dialog has closed. */
    void finish();

private:
    void timerCallback() override;

    /** Returns false to be tried again, on a dialog that is not ready yet. */
    using Step = std::function<bool (juce::Component&)>;

    std::deque<Step> steps;
    juce::Array<juce::Component::SafePointer<juce::Component>> answered;
    bool busy = false;
};
} // namespace test

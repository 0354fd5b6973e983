/*
 * A 5 ms timer looks for the component that is currently modal and hands it to the step at the
 * front of a queue. The step either answers and is removed, or returns false and is tried again at
 * a later tick. Dialogs already answered are remembered, so that one which is slow to close does
 * not use up the next step. Mismatches go through reject, which records a failure and closes the
 * dialog so that the script can move on.
 */
#include "tests/support/DialogScript.h"

#include "gui/framework/system/ModalRunner.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
void reject (juce::Component& dialog, const juce::String& complaint)
{
    ADD_FAILURE() << complaint << " (the dialog showing is \"" << dialog.getName() << "\")";

    // The call returns false when no menu was open; the dialog is then a window, and is closed
    // with 0, the result for cancelling.
    if (! juce::PopupMenu::dismissAllActiveMenus())
        dialog.exitModalState (0);
}

template <typename Type>
Type* findDescendant (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            return match;

        if (auto* match = findDescendant<Type> (*child))
            return match;
    }

    return nullptr;
}

// JUCE keeps a menu's item components to itself; what it tells a screen reader is the way in.
juce::StringArray getItemTexts (juce::Component& menu)
{
    // A disabled item keeps its place as an empty text, so that an index in this list is also the
    // index of the child in the menu. invokeItem relies on that.
    juce::StringArray texts;

    for (auto* item : menu.getChildren())
    {
        const auto* handler = item->getAccessibilityHandler();
        const auto isDisabled = handler->getRole() == juce::AccessibilityRole::ignored;
        texts.add (isDisabled ? juce::String() : handler->getTitle());
    }

    return texts;
}

bool invokeItem (juce::Component& menu, const juce::String& text, juce::AccessibilityActionType action)
{
    // An unknown text gives index -1, for which there is no child. The result is also false when
    // the item lacks the action, such as showMenu on an item without a sub-menu.
    auto* item = menu.getChildComponent (getItemTexts (menu).indexOf (text));
    return item != nullptr && item->getAccessibilityHandler()->getActions().invoke (action);
}

/** False while the browser is still listing the folder. */
bool selectSeveral (juce::FileBrowserComponent& browser, const juce::Array<juce::File>& files)
{
    auto& list = dynamic_cast<juce::FileListComponent&> (*browser.getDisplayComponent());
    juce::SparseSet<int> rows;

    // Selects each row by itself to read back which file it stands for; the full set replaces this
    // trial selection afterwards.
    for (int row = 0; row < list.getModel()->getNumRows(); ++row)
    {
        list.selectRow (row);

        if (files.contains (list.getSelectedFile (0)))
            rows.addRange ({ row, row + 1 });
    }

    list.setSelectedRows (rows);
    // With two files wanted and one listed so far, rows holds 1 and the caller has to try again.
    return browser.getNumSelectedFiles() == files.size() && rows.size() == files.size();
}
} // namespace

DialogScript::DialogScript()
{
    // JUCE's own file choosers are components, which the timer can find and answer; native ones
    // are not.
    XLV::ModalRunner::useNativeFileDialogs = false;
    startTimer (5);
}

DialogScript::~DialogScript()
{
    finish();
}

DialogScript& DialogScript::chooseItem (const juce::StringArray& path)
{
    return then (
        [path] (juce::Component&)
        {
            using Action = juce::AccessibilityActionType;

            for (int level = 0; level < path.size(); ++level)
            {
                // Fetched anew at each level, since an opened sub-menu becomes the modal
                // component. For a path of two, the first item gets showMenu and the second press.
                auto& menu = *juce::Component::getCurrentlyModalComponent();

                if (! invokeItem (menu, path[level], level == path.size() - 1 ? Action::press : Action::showMenu))
                    return reject (menu, "No item " + path[level] + " in: " + getItemTexts (menu).joinIntoString ("|"));
            }
        });
}

DialogScript& DialogScript::dismissMenu (std::function<void (const juce::StringArray&)> inspect)
{
    return then (
        [inspect] (juce::Component& menu)
        {
            if (menu.getName() != "menu")
                return reject (menu, "Expected a menu");

            auto texts = getItemTexts (menu);
            texts.removeEmptyStrings();

            if (inspect)
                inspect (texts);

            juce::PopupMenu::dismissAllActiveMenus();
        });
}

DialogScript& DialogScript::answerAlert (const juce::String& title, const juce::String& message,
                                         const juce::String& button, std::function<void (juce::AlertWindow&)> fillIn)
{
    return then (
        [=] (juce::Component& dialog)
        {
            auto* alert = dynamic_cast<juce::AlertWindow*> (&dialog);

            if (alert == nullptr || alert->getName() != title)
                return reject (dialog, "Expected the alert " + title);

            EXPECT_EQ (alert->getDescription().trim(), (title + ". " + message).trim());

            if (fillIn)
                fillIn (*alert);

            // triggerClick posts the click instead of running it here, so the alert is still modal
            // when this step ends. The list of answered dialogs covers that gap.
            for (auto* child : alert->getChildren())
                if (auto* match = dynamic_cast<juce::TextButton*> (child); match && match->getButtonText() == button)
                    return match->triggerClick();

            reject (dialog, "No button " + button);
        });
}

DialogScript& DialogScript::chooseFiles (const juce::String& title, const juce::Array<juce::File>& files)
{
    // Queued directly, because a step made by then counts as done after one try, while this one
    // may have to wait for the folder listing.
    steps.push_back (
        [=] (juce::Component& dialog)
        {
            auto* browser = findDescendant<juce::FileBrowserComponent> (dialog);

            if (browser == nullptr || dialog.getName() != title)
            {
                reject (dialog, "Expected the file chooser " + title);
                return true;
            }

            if (files.size() == 1 && files[0].isDirectory())
            {
                browser->setRoot (files[0]);
                browser->setFileName ({});
            }
            else if (! files.isEmpty())
            {
                browser->setRoot (files[0].getParentDirectory());

                if (browser->isSaveMode())
                    browser->setFileName (files[0].getFileName());
                else if (! selectSeveral (*browser, files))
                    return false;
            }

            dialog.exitModalState (files.isEmpty() ? 0 : 1);
            return true;
        });

    return *this;
}

DialogScript& DialogScript::then (std::function<void (juce::Component&)> action)
{
    steps.push_back (
        [action] (juce::Component& dialog)
        {
            action (dialog);
            return true;
        });

    return *this;
}

void DialogScript::finish()
{
    // Lets a dialog that is still waiting in the message queue open first; otherwise an empty
    // script could find nothing modal and pass at once.
    deliverMessages();

    EXPECT_TRUE (waitUntil ([this] { return steps.empty() && ! juce::Component::getCurrentlyModalComponent(); }))
        << steps.size() << " scripted dialogs never opened";

    // Unused steps may refer to the caller's locals, and would be reported again by the finish in
    // the destructor.
    steps.clear();
    deliverMessages();
}

void DialogScript::timerCallback()
{
    // A safe pointer, since the step may delete the dialog, for instance along with its editor.
    const juce::Component::SafePointer<juce::Component> dialog (juce::Component::getCurrentlyModalComponent());

    // A step may run the message loop itself; busy keeps a tick inside it from starting a step on
    // top of the one in progress.
    if (busy || dialog == nullptr || answered.contains (dialog))
        return;

    const juce::ScopedValueSetter<bool> guard (busy, true);

    if (steps.empty())
        reject (*dialog, "No dialog was expected");
    else if (steps.front() (*dialog))
        steps.pop_front();
    else
        return;

    answered.add (dialog);
}
} // namespace test

/*
 * Opens menus, alerts and file choosers through a ModalRunner and checks the answer that comes
 * back, both when a dialog is answered and when the runner's owner is destroyed under it. The
 * helpers of the fixture return with the answer, so a test first queues on the script what is to
 * happen in the dialog, and then makes the call that opens it. What a dialog leaves behind is read
 * from the fixture's counter and name.
 */
#include "gui/framework/system/ModalRunner.h"

#include "tests/support/DialogScript.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace
{
using Browser = juce::FileBrowserComponent;

/** What an editor is to its dialogs: the owner of their runner and of their look-and-feel. */
struct Owner
{
    // Declared before the runner so that it is destroyed after it, since the dialogs that the
    // runner shows use this look.
    juce::LookAndFeel_V4 look;
    XLV::ModalRunner runner;
};

struct ModalRunnerTest : testing::Test
{
    // The item has both an ID and an action, so a choice shows in two ways: 7 is returned and the
    // counter goes up. An answer of 0 means that nothing was chosen.
    int showMenu()
    {
        juce::PopupMenu inner, menu;
        inner.addItem (juce::PopupMenu::Item ("Act").setID (7).setAction ([this] { ++actionsRun; }));
        menu.addSubMenu ("More", inner);
        menu.setLookAndFeel (&owner->look);
        return owner->runner.showMenu (std::move (menu), juce::PopupMenu::Options().withTargetComponent (content));
    }

    // The name is stored by the callback and not by the return value, so a test can tell whether
    // the runner called it.
    bool askForName()
    {
        auto alert = std::make_unique<juce::AlertWindow> ("Name", "Which?", juce::MessageBoxIconType::NoIcon);
        alert->setLookAndFeel (&owner->look);
        alert->addTextEditor ("name", "");
        alert->addButton ("No", 0);
        alert->addButton ("Yes", 1);
        return owner->runner.confirm (std::move (alert),
                                      [this] (auto& shown) { name = shown.getTextEditorContents ("name"); });
    }

    juce::Array<juce::File> chooseFiles (int flags) { return owner->runner.chooseFiles ("Pick", folder, "*", flags); }

    // Called from the initialiser of the window, so that the content has a size before the window
    // takes it. This needs the content to be declared first.
    juce::Component& sized (juce::Component& component)
    {
        component.setSize (200, 100);
        return component;
    }

    juce::Component content;
    test::Window window { sized (content) };
    // Held by pointer so that a test can destroy the runner while one of its dialogs is open.
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    test::DialogScript script;
    const juce::File folder = test::Sandbox::getScratchFolder();
    int actionsRun = 0;
    juce::String name;
};

TEST_F (ModalRunnerTest, MenusAndAlertsReturnTheirAnswers)
{
    script.chooseItem ({ "More", "Act" });
    EXPECT_EQ (showMenu(), 7);
    script.finish();
    EXPECT_EQ (actionsRun, 1);

    // The same text is entered before both answers, so it is the button that decides: after "No"
    // the name is still empty, although "Echo" was in the field.
    const auto enterName = [] (juce::AlertWindow& alert) { alert.getTextEditor ("name")->setText ("Echo"); };

    script.answerAlert ("Name", "Which?", "No", enterName);
    EXPECT_FALSE (askForName());
    EXPECT_EQ (name, "");

    script.answerAlert ("Name", "Which?", "Yes", enterName);
    EXPECT_TRUE (askForName());
    EXPECT_EQ (name, "Echo");
}

TEST_F (ModalRunnerTest, ChoosersReturnTheirFiles)
{
    // The file for the save case, in/new.txt, is left out on purpose, as saving may name a file
    // that does not exist yet.
    for (const auto* path : { "in/a.txt", "in/b.txt", "in/c.txt" })
        folder.getChildFile (path).create();

    const auto file = [this] (const char* path) { return folder.getChildFile (path); };
    const auto open = Browser::openMode | Browser::canSelectFiles;

    const std::pair<int, juce::Array<juce::File>> cases[] = {
        { open, { file ("in/b.txt") } },
        { open, {} },
        { open | Browser::canSelectMultipleItems, { file ("in/a.txt"), file ("in/c.txt") } },
        { Browser::openMode | Browser::canSelectDirectories, { file ("in") } },
        { Browser::saveMode | Browser::canSelectFiles, { file ("in/new.txt") } },
    };

    for (const auto& [flags, files] : cases)
    {
        script.chooseFiles ("Pick", files);
        EXPECT_EQ (chooseFiles (flags), files) << "flags " << flags;
    }
}

TEST_F (ModalRunnerTest, AnAlertStaysAboveItsOwnersWindowWhenTheWindowManagerRaisesThatWindow)
{
    // Raised as a click on its title bar raises it, without the focus that would make JUCE raise the alert again.
    const std::function<void()> alerts[] = {
        [this] { EXPECT_FALSE (askForName()); },
        [this] { owner->runner.showMessage (juce::MessageBoxIconType::InfoIcon, "Note", "Text"); },
    };

    for (const auto& open : alerts)
    {
        script.then (
            [this] (juce::Component& alert)
            {
                test::raiseByWindowManager (window);
                test::runMessageLoopFor (200);
                EXPECT_TRUE (test::isStackedAbove (alert, window)) << alert.getName() << " fell behind";
                // Ends the alert, without which the call that opened it would not return. The 0 is
                // also the value of "No", as the first case expects.
                alert.exitModalState (0);
            });
        open();
        script.finish();
    }
}

TEST_F (ModalRunnerTest, EveryKindOfDialogGoesAwayWithItsOwner)
{
    const std::function<void()> dialogs[] = {
        [this] { EXPECT_EQ (showMenu(), 0); },
        [this] { EXPECT_FALSE (askForName()); },
        [this] { EXPECT_TRUE (chooseFiles (Browser::openMode | Browser::canSelectFiles).isEmpty()); },
        [this] { owner->runner.showMessage (juce::MessageBoxIconType::InfoIcon, "Note", "Text"); },
    };

    for (const auto& open : dialogs)
    {
        // The round before destroyed its owner, so a new one is needed.
        owner = std::make_unique<Owner>();
        // The runner is destroyed while its own call is still on the stack. That call must then
        // return an empty answer without touching the runner's members.
        script.then ([this] (juce::Component&) { owner.reset(); });
        open();
        script.finish();
        // The one component left on the desktop is the test's window; a dialog left behind would
        // make it two.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
    }
}

TEST_F (ModalRunnerTest, AnAnswerGivenJustBeforeTheOwnerGoesIsDropped)
{
    script.then (
        [this] (juce::Component& menu)
        {
            // Down highlights "More" and right opens its submenu, which then becomes the modal
            // component. The check below stops the test if it did not open.
            for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey })
                menu.keyPressed (juce::KeyPress (key));

            auto& subMenu = *juce::Component::getCurrentlyModalComponent();
            ASSERT_NE (&subMenu, &menu);
            subMenu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            owner.reset();
        });

    // Return has picked the item with ID 7, but the owner went before the answer was handed over,
    // so it counts as no choice and the action must not run.
    EXPECT_EQ (showMenu(), 0);
    script.finish();
    EXPECT_EQ (actionsRun, 0);

    owner = std::make_unique<Owner>();
    script.then (
        [this] (juce::Component& alert)
        {
            // The value of "Yes", which would give true if the owner were still there.
            alert.exitModalState (1);
            owner.reset();
        });

    EXPECT_FALSE (askForName());
}
} // namespace

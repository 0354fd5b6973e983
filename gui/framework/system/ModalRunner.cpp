#include "gui/framework/system/ModalRunner.h"

namespace XLV
{
using Watcher = juce::WeakReference<ModalRunner>;

namespace
{
// A dialog blocks the host until it is answered, so it must never drop behind a window that a click has raised.
void keepAboveEveryWindow (juce::AlertWindow& window)
{
    window.setAlwaysOnTop (true);
}
} // namespace

ModalRunner::~ModalRunner()
{
    masterReference.clear();

    if (! menus.isEmpty())
        juce::PopupMenu::dismissAllActiveMenus();
}

int ModalRunner::showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options)
{
    const Watcher self (this);
    auto* shown = menus.add (new juce::PopupMenu (std::move (menu)));
    guardActions (*shown);

    const auto result = shown->showMenu (options);

    if (self == nullptr)
        return 0;

    menus.removeObject (shown);
    return result;
}

// JUCE posts a chosen item's action as a message, which may arrive after the editor has gone.
void ModalRunner::guardActions (juce::PopupMenu& menu)
{
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
    {
        if (auto& action = items.getItem().action)
        {
            action = [self = Watcher (this), unguarded = std::move (action)]
            {
                if (self != nullptr)
                    unguarded();
            };
        }
    }
}

bool ModalRunner::confirm (std::unique_ptr<juce::AlertWindow> window,
                           const std::function<void (juce::AlertWindow&)>& readAnswers)
{
    const Watcher self (this);
    auto* shown = alerts.add (std::move (window));
    keepAboveEveryWindow (*shown);

    const auto accepted = shown->runModalLoop() == 1;

    if (self == nullptr)
        return false;

    if (accepted && readAnswers)
        readAnswers (*shown);

    alerts.removeObject (shown);
    return accepted;
}

juce::Array<juce::File> ModalRunner::chooseFiles (const juce::String& title, const juce::File& startFolder,
                                                  const juce::String& pattern, int flags)
{
    const Watcher self (this);
    auto* chooser = choosers.add (new juce::FileChooser (title, startFolder, pattern, useNativeFileDialogs));

    // A chooser may be deleted while it runs only in its asynchronous form, so the waiting is done here.
    const auto answered = std::make_shared<bool> (false);
    chooser->launchAsync (flags, [answered] (const juce::FileChooser&) { *answered = true; });

    constexpr int sliceMs = 20;

    while (self != nullptr && ! *answered)
        if (! juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs))
            break;

    if (self == nullptr)
        return {};

    auto files = chooser->getResults();
    choosers.removeObject (chooser);
    return files;
}

void ModalRunner::showMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message)
{
    auto& look = juce::LookAndFeel::getDefaultLookAndFeel();
    auto* box = alerts.add (look.createAlertWindow (title, message, TRANS ("OK"), {}, {}, icon, 1, nullptr));
    keepAboveEveryWindow (*box);

    const auto discard = [self = Watcher (this), box] (int)
    {
        if (self != nullptr)
            self->alerts.removeObject (box);
    };

    box->enterModalState (true, juce::ModalCallbackFunction::create (discard));
}
} // namespace XLV

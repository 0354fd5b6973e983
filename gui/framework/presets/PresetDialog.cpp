#include "gui/framework/presets/PresetDialog.h"

namespace XLV
{
namespace
{
constexpr auto bankField = "bank_name";
constexpr auto presetField = "preset_name";
constexpr int declined = 0;
constexpr int accepted = 1;

void addBankField (juce::AlertWindow& window, const PresetDialog& dialog, const juce::StringArray& bankNames)
{
    window.addComboBox (bankField, bankNames, dialog.bankLabel);

    auto& box = *window.getComboBoxComponent (bankField);
    box.setLookAndFeel (dialog.bankLookAndFeel);
    box.setEditableText (true);

    if (bankNames.isEmpty())
        box.setText ("Bank 1");
}

void addPresetField (juce::AlertWindow& window, const PresetDialog& dialog)
{
    window.addTextEditor (presetField, "New Preset", dialog.presetLabel);

    // A user opens the dialog to type a name. The window puts its buttons first in the focus order; the field joins
    // them there and, lying above them, comes first. It selects its text as it takes the focus, so typing replaces it.
    window.getTextEditor (presetField)->setExplicitFocusOrder (1);
}

PresetDialog::Answers readAnswers (const juce::AlertWindow& window)
{
    const auto* box = window.getComboBoxComponent (bankField);
    return { box != nullptr ? box->getText() : juce::String(), window.getTextEditorContents (presetField) };
}
} // namespace

std::optional<PresetDialog::Answers> PresetDialog::run (ModalRunner& runner, juce::PresetManagerModel& model) const
{
    auto window = std::make_unique<juce::AlertWindow> (title, message, icon);
    window->setLookAndFeel (lookAndFeel);

    if (bankLabel.isNotEmpty())
        addBankField (*window, *this, model.getUserBankNames());

    if (presetLabel.isNotEmpty())
        addPresetField (*window, *this);

    window->addButton (declineText, declined);
    window->addButton (acceptText, accepted, acceptKey);

    std::optional<Answers> answers;
    runner.confirm (std::move (window), [&] (const juce::AlertWindow& answered) { answers = readAnswers (answered); });
    return answers;
}
} // namespace XLV

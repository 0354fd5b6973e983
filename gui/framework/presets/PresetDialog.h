#pragma once

#include "gui/framework/system/ModalRunner.h"
#include "processor/framework/PresetManagerModel.h"

#include <optional>

namespace XLV
{
/** Describes an alert window with two buttons that may also ask for a user bank and a preset name. */
struct PresetDialog
{
    struct Answers
    {
        juce::String bankName, presetName;
    };

    juce::String title {};
    juce::String message {};
    juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon;

    /** A field without a label is left out. */
    juce::String bankLabel {}, presetLabel {};

    juce::String declineText {}, acceptText {};
    juce::KeyPress acceptKey {};

    /** Null keeps the look-and-feel in effect. */
    juce::LookAndFeel* lookAndFeel = nullptr;
    juce::LookAndFeel* bankLookAndFeel = nullptr;

    /** Blocks the message thread's caller. Gives nothing when the user declines or the runner is destroyed. */
    std::optional<Answers> run (ModalRunner& runner, juce::PresetManagerModel& model) const;
};
} // namespace XLV

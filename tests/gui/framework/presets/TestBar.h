#pragma once

#include "gui/framework/presets/VelmorisPresetMenuComponent.h"

namespace test
{
/** The preset bar as an owner would set it up, with all four buttons on show and italics for unsaved changes. */
struct TestBar : juce::VelmorisPresetMenuComponent
{
    explicit TestBar (juce::PresetManagerModel& model) : VelmorisPresetMenuComponent (&model)
    {
        modifiedFont = normalFont.italicised();
        setSize (400, 40);

        auto area = getLocalBounds();
        const juce::Image face (juce::Image::RGB, 30, 40, true);

        for (auto* button : { loadButton.get(), saveButton.get(), nextButton.get(), previousButton.get() })
        {
            button->setButtonImagesAndShow (this, face, face, face, true);
            button->setBounds (area.removeFromRight (face.getWidth()));
        }

        nameLabel.setBounds (area);
    }
};
} // namespace test

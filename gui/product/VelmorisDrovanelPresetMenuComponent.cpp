/*
 * Gives the name label the full height between two fixed margins and sets the three buttons in a
 * row.
 */
#include "gui/product/VelmorisDrovanelPresetMenuComponent.h"

void VelmorisDrovanelPresetMenuComponent::resized()
{
    constexpr int nameLeft = 10;
    constexpr int nameRightMargin = 70;
    constexpr int firstButtonLeft = 384;
    constexpr int buttonPitch = 23;
    constexpr int buttonTop = 13;

    setScaledBounds (&nameLabel, nameLeft, 0, getWidth() - nameLeft - nameRightMargin, getHeight());

    auto left = firstButtonLeft;

    for (auto* button : { previousButton.get(), nextButton.get(), saveButton.get() })
    {
        setScaledBounds (button, left, buttonTop, button->imageWidth, button->imageHeight);
        // The step ignores the pictures' widths: the buttons start at 384, 407 and 430, so a
        // picture wider than 23 would overlap the next.
        left += buttonPitch;
    }
}

#pragma once

#include "gui/framework/presets/VelmorisPresetMenuComponent.h"

/** The preset bar as the main panel lays it out: the name, then the two arrows and the save button. Message thread
    only.
*/
class VelmorisDrovanelPresetMenuComponent final : public juce::VelmorisPresetMenuComponent
{
public:
    using VelmorisPresetMenuComponent::VelmorisPresetMenuComponent;

    void resized() override;
};

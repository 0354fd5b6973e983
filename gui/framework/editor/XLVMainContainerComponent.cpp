/*
 * Lays out the editor's three stacked panels from their design sizes, while the view container
 * hands its whole area to its framework children.
 */
#include "gui/framework/editor/XLVMainContainerComponent.h"

void XLVViewContainerComponent::resized()
{
    for (auto* child : getChildren())
        if (dynamic_cast<juce::XLVComponentBase*> (child) != nullptr)
            child->setBounds (getLocalBounds());
}

XLVMainContainerComponent::XLVMainContainerComponent()
{
    setOpaque (true);
    viewContainer.setOpaque (true);

    topPanel.setDebugColour (juce::Colours::green);
    viewContainer.setDebugColour (juce::Colours::red);
    bottomBar.setDebugColour (juce::Colours::yellow);

    addAndMakeVisible (topPanel);
    addAndMakeVisible (viewContainer);
    // Added hidden, so it must be made visible before it shows.
    addChildComponent (bottomBar);
}

void XLVMainContainerComponent::resized()
{
    setScaledBounds (&topPanel, 0, 0, contentWidth, topHeight);
    setScaledBounds (&viewContainer, 0, topHeight, contentWidth, viewHeight);
    // With topHeight 40 and viewHeight 300 the bar starts at 340, before scaling.
    setScaledBounds (&bottomBar, 0, topHeight + viewHeight, bottomWidth, bottomHeight);
}

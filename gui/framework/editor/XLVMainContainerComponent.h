#pragma once

#include "gui/framework/widgets/XLVComponentBase.h"

/** The main container's middle part. It stretches its framework children over its whole area. */
class XLVViewContainerComponent : public juce::XLVComponentBase
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (backgroundColour); }
    void resized() override;

    juce::Colour backgroundColour = juce::Colours::black;
};

class XLVBottomBarComponent : public juce::XLVComponentBase
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (backgroundColour); }

    juce::Colour backgroundColour = juce::Colours::black;
};

/** The scaled root of the GUI: a top panel, the view container and a bottom bar, one above the other. */
class XLVMainContainerComponent : public juce::XLVComponentBase
{
public:
    XLVMainContainerComponent();

    /** The three parts together, before scaling. */
    juce::Rectangle<int> getDesignBounds() const { return { contentWidth, topHeight + viewHeight + bottomHeight }; }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void resized() override;

    int contentWidth = 0, viewHeight = 0, topHeight = 0, bottomWidth = 0, bottomHeight = 0;

    juce::XLVComponentBase topPanel;
    XLVViewContainerComponent viewContainer;
    XLVBottomBarComponent bottomBar;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVMainContainerComponent)
};

#pragma once

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/product/looks/Glow.h"

/** Draws one label's text as a filled outline with a glow around it, or in plain grey. Message thread only. */
class GlowingLabelLookAndFeel : public juce::XLVLookAndFeel
{
public:
    GlowingLabelLookAndFeel();

    /** Keeps what is blurred already if the colours are the same. */
    void setGlowColours (const velmoris::palette::Light&);

    void drawLabel (juce::Graphics&, juce::Label&) override;

    bool glowOn = true;

private:
    XLV::ShadowCache glow;
    velmoris::palette::Light light;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlowingLabelLookAndFeel)
};

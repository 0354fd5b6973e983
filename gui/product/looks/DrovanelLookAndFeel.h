#pragma once

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/product/looks/Glow.h"
#include "gui/product/looks/Typefaces.h"

/** Draws linear sliders as a glowing line with a picture for a thumb, and value bubbles in the product's typeface.
    Message thread only.
*/
class DrovanelLookAndFeel : public juce::XLVLookAndFeel
{
public:
    /** Where a linear slider's line begins. */
    enum LinearStyle
    {
        fromLeft,
        fromCentre
    };

    DrovanelLookAndFeel (const juce::String& filmstripName, int numFrames);

    /** Keeps what is blurred already if the colours are the same. */
    void setGlowColours (const velmoris::palette::Light&);
    void setThumbImages (juce::Image normalThumb, juce::Image thumbWhileDimmed);

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    /** A `LinearStyle`; any other value draws nothing. */
    int linearStyle = fromLeft;
    bool dimmed = false;

private:
    /** Sliders that share this look would otherwise evict each other's blurred line. */
    struct SliderGlow
    {
        juce::Component::SafePointer<juce::Slider> slider;
        XLV::ShadowCache glow;
    };

    XLV::ShadowCache& getGlow (juce::Slider&);

    std::vector<SliderGlow> glows;
    velmoris::palette::Light light;
    juce::Image thumb, dimmedThumb;
    juce::SharedResourcePointer<velmoris::Typefaces> typefaces;
    juce::Font font { typefaces->regular };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrovanelLookAndFeel)
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** Draws knobs as frames of a filmstrip, linear sliders from images, and value bubbles as plain boxes.
    Message thread only.
*/
class XLVLookAndFeel : public LookAndFeel_V3
{
public:
    /** All the frames of a knob in one image, and a second image of the same layout for its highlighted state. */
    struct FilmstripImages
    {
        /** Takes both strips from the `XLVImageLoader`. Changes nothing without the first, or without a frame. */
        void load (const String& normalName, const String& alternateName, int frameCount, const String& fallbackFolder);

        /** Shares the strip's pixels. Null for an index that has no frame. */
        Image getFrame (int index, bool useAlternate) const;

        void clear();

        int numFrames = 0;
        Image normal;
        Image alternate;
        bool horizontal = false;
        int frameWidth = 0;
        int frameHeight = 0;
    };

    /** Without a strip of that name in the `XLVImageLoader`, knobs get JUCE's own look. */
    XLVLookAndFeel (const String& filmstripName, int numFrames);

    /** The frame size of the look-and-feel that the component uses; 0 when that is of another class. */
    static int findFrameWidth (Component*);
    static int findFrameHeight (Component*);

    /** Stretches the frame for a value from 0 to 1 over (0, 0, width, height). */
    void drawFilmstripFrame (Graphics&, float value, int width, int height, float opacity, bool desaturate);

    void drawBubble (Graphics&, BubbleComponent&, const Point<float>& tip, const Rectangle<float>& body) override;
    void drawLinearSliderBackground (Graphics&, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, Slider::SliderStyle, Slider&) override;
    void drawLinearSliderThumb (Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                                float maxSliderPos, Slider::SliderStyle, Slider&) override;
    int getSliderThumbRadius (Slider&) override;
    void drawRotarySlider (Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, Slider&) override;
    Font getSliderPopupFont (Slider&) override;
    int getSliderPopupPlacement (Slider&) override;

    // Value bubbles
    Colour outlineColour = Colours::yellow;
    Colour bubbleColour = Colours::black;
    float bubbleOpacity = 0.5f;
    float outlineThickness = 1.0f;
    int cornerSize = 0;
    float popupFontHeight = 15.0f;

    // Knobs
    FilmstripImages filmstrip;
    bool invertFrames = false;
    int frameOffset = 0;
    int framePlacement = RectanglePlacement::stretchToFit;

    /** Rounds towards the nearer end of the strip. Truncation shows the last frame only at the very end. */
    bool roundFrameIndex = false;

    // Linear sliders
    Image thumbImage;
    Image trackImage;

    /** The inset of a horizontal track at both ends. */
    int trackMargin = 0;

    /** Moves the thumb across the track. It is also the inset of a vertical track. */
    int thumbOffset = 0;

private:
    int getRotaryFrameIndex (float proportion) const;
    Rectangle<int> getThumbSize (const Slider&) const;
    Rectangle<int> getThumbBounds (Rectangle<int> track, float sliderPos, Slider::SliderStyle, const Slider&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVLookAndFeel)
};
} // namespace juce

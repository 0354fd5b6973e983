#pragma once

#include <BinaryData.h>
#include <juce_graphics/juce_graphics.h>

/** The start and the size of the embedded file `<name>_png`, as two arguments. */
#define DROVANEL_PICTURE_DATA(name) BinaryData::name##_png, BinaryData::name##_pngSize

/** The embedded picture `<name>_png`, shared between editors through JUCE's image cache. */
#define DROVANEL_PICTURE(name) juce::ImageCache::getFromMemory (DROVANEL_PICTURE_DATA (name))

/** The three pictures of a button: `<name>_Idle_png`, `<name>_Hover_png` and `<name>_Clicked_png`. */
#define DROVANEL_BUTTON_PICTURES(name)                                                                                 \
    velmoris::ButtonPictures                                                                                           \
    {                                                                                                                  \
        DROVANEL_PICTURE (name##_Idle), DROVANEL_PICTURE (name##_Hover), DROVANEL_PICTURE (name##_Clicked)             \
    }

namespace velmoris
{
struct ButtonPictures
{
    juce::Image normal, over, down;
};

inline juce::Image makeBlankLike (const juce::Image& picture)
{
    return { juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true };
}
} // namespace velmoris

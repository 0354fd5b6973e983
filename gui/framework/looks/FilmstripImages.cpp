/*
 * Cuts single frames out of a strip that holds them all. Loading fetches the strips and derives
 * the frame size, and fetching turns an index into an offset along the strip.
 */
#include "gui/framework/looks/XLVImageLoader.h"
#include "gui/framework/looks/XLVLookAndFeel.h"

namespace juce
{
void XLVLookAndFeel::FilmstripImages::load (const String& normalName, const String& alternateName, int frameCount,
                                            const String& fallbackFolder)
{
    if (frameCount < 1)
        return;

    auto& loader = *XLVImageLoader::getInstance();
    const auto normalStrip = loader.getImage (normalName, fallbackFolder);

    if (normalStrip.isNull())
        return;

    const auto alternateStrip = loader.getImage (alternateName, fallbackFolder);

    numFrames = frameCount;
    normal = normalStrip;
    alternate = alternateStrip.isValid() ? alternateStrip : normalStrip;
    horizontal = false;
    frameWidth = normal.getWidth();
    // A strip 64 wide and 6400 high with 100 frames gives frames of 64 by 64. Rows left over by
    // the division belong to no frame.
    frameHeight = normal.getHeight() / numFrames;
}

Image XLVLookAndFeel::FilmstripImages::getFrame (int index, bool useAlternate) const
{
    // This also rejects index 0 while nothing is loaded, as `numFrames` is then 0.
    if (! isPositiveAndBelow (index, numFrames))
        return {};

    const auto x = horizontal ? index * frameWidth : 0;
    const auto y = horizontal ? 0 : index * frameHeight;
    return (useAlternate ? alternate : normal).getClippedImage ({ x, y, frameWidth, frameHeight });
}

void XLVLookAndFeel::FilmstripImages::clear()
{
    *this = {};
}
} // namespace juce

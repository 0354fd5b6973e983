#include "gui/product/sequencer/seqpos.h"

#include "gui/product/looks/Pictures.h"

namespace
{
constexpr int markerTop = 28;

// Distances from the right edge between which the marker fades, so that it is gone before the edge would cut it.
constexpr int fadeStart = 100;
constexpr int fadeEnd = 65;
} // namespace

seqpos::seqpos() : image (DROVANEL_PICTURE (Sequencer_Line))
{
    setInterceptsMouseClicks (false, false);
}

void seqpos::setPhase (std::uint32_t newPhase)
{
    const auto oldArea = getMarkerArea();
    phase = newPhase;
    hasPosition = true;

    if (const auto newArea = getMarkerArea(); newArea != oldArea)
    {
        repaint (oldArea);
        repaint (newArea);
    }
}

void seqpos::paint (juce::Graphics& g)
{
    if (! hasPosition)
        return;

    const auto marker = getMarkerArea();
    const auto pixelsUntilGone = getWidth() - fadeEnd - marker.getX();

    g.setOpacity (juce::jlimit (0.0f, 1.0f, (float) pixelsUntilGone / (float) (fadeStart - fadeEnd)));
    g.drawImageAt (image, marker.getX(), marker.getY());
}

juce::Rectangle<int> seqpos::getMarkerArea() const
{
    if (! hasPosition)
        return {};

    return image.getBounds().withPosition ((int) (phase * 0x1p-32 * getWidth()), markerTop);
}

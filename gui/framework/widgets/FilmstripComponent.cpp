/*
 * Keeps one displayed value: `setValue` changes it and marks it dirty, the next timer tick turns
 * the mark into a repaint, and `paint` draws nothing under a look-and-feel of another type.
 */
#include "gui/framework/widgets/FilmstripComponent.h"

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/Ballistics.h"

#include <utility>

namespace XLV
{
FilmstripComponent::FilmstripComponent()
{
    setInterceptsMouseClicks (false, false);
}

void FilmstripComponent::setValue (float newValue)
{
    if (newValue == value)
        return;

    // With an attack of 0.25, a first call with 1 moves 0 to 0.25 and a second one to 0.4375.
    value = smoothingEnabled ? stepTowards (value, newValue, attack, release) : newValue;
    dirty = true;
}

void FilmstripComponent::paint (juce::Graphics& g)
{
    if (auto* look = dynamic_cast<juce::XLVLookAndFeel*> (&getLookAndFeel()))
        look->drawFilmstripFrame (g, value, getWidth(), getHeight(), 1.0f, ! active);
}

void FilmstripComponent::timerCallback()
{
    if (std::exchange (dirty, false))
        repaint();
}
} // namespace XLV

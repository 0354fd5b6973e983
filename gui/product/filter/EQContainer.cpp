#include "gui/product/filter/EQContainer.h"

#include "gui/product/filter/DrovanelEQComponent.h"

EQContainer::~EQContainer()
{
    stopTimer (repaintTimer);
    stopTimer (refreshTimer);
}

void EQContainer::timerCallback (int timerId)
{
    if (timerId == repaintTimer && needsRepaint())
        repaint();
    else if (timerId == refreshTimer)
        juce::NullCheckedInvocation::invoke (onRefresh);
}

bool EQContainer::needsRepaint()
{
    // The display is transparent, so each repaint also redraws the scaled background behind it.
    auto* display = dynamic_cast<DrovanelEQComponent*> (getChildComponent (0));
    return display == nullptr || display->takePictureChange();
}

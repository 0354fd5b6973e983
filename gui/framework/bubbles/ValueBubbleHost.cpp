#include "gui/framework/bubbles/ValueBubbleHost.h"

namespace XLV
{
namespace
{
// Taking a bubble away can itself cause a mouse move, which would bring it straight back.
constexpr double pauseAfterDismissalMs = 250.0;
} // namespace

ValueBubble& ValueBubbleHost::createPopupDisplay (juce::Component& widget, const juce::Font& font)
{
    popupDisplay = std::make_unique<ValueBubble> (widget, popupParent, font);
    popupDisplay->onTimeout = [this] { dismissPopupDisplay(); };
    return *popupDisplay;
}

void ValueBubbleHost::showPopupDisplayOnHover()
{
    if (! popupEnabled || juce::Time::getMillisecondCounterHiRes() - lastPopupDismissal <= pauseAfterDismissalMs)
        return;

    showPopupDisplay();

    if (popupDisplay != nullptr && popupHoverTimeout != noHoverTimeout)
        popupDisplay->startTimer (popupHoverTimeout);
}

void ValueBubbleHost::dismissPopupDisplay()
{
    if (popupDisplay == nullptr)
        return;

    lastPopupDismissal = juce::Time::getMillisecondCounterHiRes();
    popupDisplay.reset();
}
} // namespace XLV

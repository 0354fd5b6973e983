#pragma once

#include "gui/framework/bubbles/ValueBubble.h"

#include <memory>

namespace XLV
{
/** The base of a widget that has a `ValueBubble`: its options, and its life while the mouse hovers.
    Message thread only.
*/
class ValueBubbleHost
{
public:
    using PopupDisplayComponent = ValueBubble;

    static constexpr int defaultHoverTimeoutMs = 2000;
    static constexpr int noHoverTimeout = -1;

    virtual ~ValueBubbleHost() = default;

    /** Shows the bubble, unless it is there already. */
    virtual void showPopupDisplay() = 0;

    /** Null while no bubble is shown. */
    ValueBubble* getPopupDisplay() const noexcept { return popupDisplay.get(); }

    bool popupEnabled = false;

    /** Null puts the bubble on the desktop. */
    juce::Component* popupParent = nullptr;

    /** How many milliseconds the bubble outlasts the last move of the mouse. */
    int popupHoverTimeout = defaultHoverTimeoutMs;

protected:
    /** The new bubble is empty and hidden. */
    ValueBubble& createPopupDisplay (juce::Component& widget, const juce::Font&);

    /** Brings the bubble up, or keeps it up, for another `popupHoverTimeout`. */
    void showPopupDisplayOnHover();

    void dismissPopupDisplay();

private:
    std::unique_ptr<ValueBubble> popupDisplay;
    double lastPopupDismissal = 0.0;
};
} // namespace XLV

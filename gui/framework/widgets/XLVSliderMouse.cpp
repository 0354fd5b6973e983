/*
 * Turns mouse input into drags, resets, steps, typed entry and the parameter menu, and works out
 * where the thumbs lie. A press sets the drag speed, renews the bubble, resets or starts a drag,
 * and then records the picked thumb in `editingThumb` for the bubble and the typed entry. The
 * release ends the drag before it steps the value. `getThumbPosition` is the common ground of hit
 * testing, thumb picking and bubble placement, so a change to it moves all three.
 */
#include "gui/framework/widgets/XLVSlider.h"

#include <cmath>

namespace juce
{
namespace
{
constexpr float thumbHitRadius = 20.0f;

// Counts two thumbs that lie on each other as slightly apart, so that each can be picked from its own side.
constexpr float thumbSeparation = 0.1f;
} // namespace

void XLVSlider::mouseMove (const MouseEvent& e)
{
    Slider::mouseMove (e);

    if (isMouseOver (true))
        showPopupDisplayOnHover();

    if (helpManager != nullptr)
        helpManager->showHelp (this, getHint());
}

void XLVSlider::mouseExit (const MouseEvent& e)
{
    Slider::mouseExit (e);

    if (popupEnabled)
        dismissPopupDisplay();
}

void XLVSlider::mouseDown (const MouseEvent& e)
{
    // Has to precede `Slider::mouseDown`, so that the drag starts at the right speed.
    applyDragSensitivity (e.mods.isShiftDown());

    if (popupEnabled)
    {
        // A fresh bubble has no hover time-out running, and so lasts for the whole drag.
        dismissPopupDisplay();
        showPopupDisplay();
    }

    // In alt mode, ctrl held as well cancels the reset. In ctrl mode, alt makes no difference.
    const auto isReset = altClickResets ? e.mods.isAltDown() && ! e.mods.isCtrlDown() : e.mods.isCtrlDown();

    if (isReset)
        resetToDefault();

    // `Slider` ignores the drag of a press that it never saw, so a ctrl-click stays at the default.
    if (! isReset || altClickResets)
        Slider::mouseDown (e);

    editingThumb = getThumbIndexAt (e);

    // Last, because the slider may be deleted while the menu is open.
    if (contextMenuEnabled && e.mods.isRightButtonDown() && ! isReset)
        contextMenu.show (getScreenBounds(), getParameter());
}

void XLVSlider::mouseDrag (const MouseEvent& e)
{
    // Lets the user press or release shift in the middle of a drag.
    if (e.mods.isShiftDown() != fineDragActive)
        applyDragSensitivity (e.mods.isShiftDown());

    Slider::mouseDrag (e);
}

void XLVSlider::mouseUp (const MouseEvent& e)
{
    Slider::mouseUp (e);

    if (clickToStep && e.mouseWasClicked() && ! e.mods.isCtrlDown())
        stepValue();

    if (popupEnabled)
        dismissPopupDisplay();
}

void XLVSlider::mouseDoubleClick (const MouseEvent& e)
{
    // In step mode both clicks of a double-click have already stepped the value in `mouseUp`.
    if (clickToStep || ! isEnabled())
        return;

    Slider::mouseDoubleClick (e);

    if (valueEntryEnabled)
    {
        editingThumb = getThumbIndexAt (e);
        showValueEditor();
    }
    else if (resetOnDoubleClick)
    {
        resetToDefault();
    }
}

void XLVSlider::modifierKeysChanged (const ModifierKeys& modifiers)
{
    Slider::modifierKeysChanged (modifiers);

    // `Slider` overrides this without passing the change up as `Component` does, so the parent
    // would miss it.
    if (auto* parent = getParentComponent())
        parent->modifierKeysChanged (modifiers);
}

void XLVSlider::applyDragSensitivity (bool fine)
{
    fineDragActive = fine;

    // More pixels mean a slower drag. With a `dragSensitivity` of 100, a factor of 4 gives 400
    // pixels, and a factor of 0 falls back to `fineDragSensitivity`.
    const auto fineSensitivity =
        fineDragFactor != 0.0f ? fineDragFactor * dragSensitivity : (float) fineDragSensitivity;
    setMouseDragSensitivity ((int) (fine ? fineSensitivity : dragSensitivity));
}

bool XLVSlider::canSetSingleValue() const
{
    return isEnabled() && ! isTwoValue();
}

void XLVSlider::resetToDefault()
{
    if (! canSetSingleValue())
        return;

    // Outside a gesture, a host that is writing automation would not record the change.
    const ScopedDragNotification gesture (*this);
    // Synchronous, so that listeners hear of the change while the gesture is still open.
    setValue (getDoubleClickReturnValue(), sendNotificationSync);
}

void XLVSlider::stepValue()
{
    if (! canSetSingleValue())
        return;

    // With a range of 0 to 3 and an interval of 1, 2 goes to 3, and 3 goes to 4, which is past the
    // end and becomes 0. An interval of 0 leaves the value where it is.
    const auto next = getValue() + getInterval();
    setValue (next > getMaximum() ? 0.0 : next, sendNotificationAsync);
}

//==============================================================================
bool XLVSlider::hitTest (int x, int y)
{
    if (thumbOnlyHit && (isHorizontal() || isVertical()))
    {
        const auto hasRangeThumbs = isTwoValue() || isThreeValue();

        return (! isTwoValue() && isNearThumb (getValue(), { x, y }))
               || (hasRangeThumbs && (isNearThumb (getMinValue(), { x, y }) || isNearThumb (getMaxValue(), { x, y })));
    }

    return customHitArea ? isInsideHitArea (*this, x, y) : Slider::hitTest (x, y);
}

bool XLVSlider::isNearThumb (double value, Point<int> position)
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto thumb =
        isHorizontal() ? centre.withX (getThumbPosition (value)) : centre.withY (getThumbPosition (value));
    const auto distance = position.toFloat() - thumb;
    // A square rather than a circle: 19 pixels off on both axes still hits, 20 on either does not.
    return std::abs (distance.x) < thumbHitRadius && std::abs (distance.y) < thumbHitRadius;
}

float XLVSlider::getThumbPosition (double value)
{
    const auto track = isHorizontal() ? Range<int> (0, getWidth())
                                      : getLookAndFeel().getSliderLayout (*this).sliderBounds.getVerticalRange();

    // An empty range has no proportion to compute and counts as the middle. Values outside the
    // range stick to its ends.
    const auto proportion = getRange().isEmpty()   ? 0.5
                            : value < getMinimum() ? 0.0
                            : value > getMaximum() ? 1.0
                                                   : valueToProportionOfLength (value);

    // Vertical tracks have their maximum at the top: from 10 with a length of 100, a proportion of
    // 0.25 gives 10 + 0.75 * 100 = 85.
    return (float) (track.getStart() + (isVertical() ? 1.0 - proportion : proportion) * track.getLength());
}

int XLVSlider::getThumbIndexAt (const MouseEvent& e)
{
    if (! isTwoValue())
        return onlyThumb;

    const auto mouse = (float) (isVertical() ? e.y : e.x);
    const auto towardsMaximum = isVertical() ? -thumbSeparation : thumbSeparation;
    // With both thumbs at 50 on a horizontal track, a mouse at 45 is 4.9 from the minimum and 5.1
    // from the maximum, so it picks the minimum. At 55 the distances swap, and at 50 the tie goes
    // to the maximum.
    const auto distanceToMinimum = std::abs (getThumbPosition (getMinValue()) - mouse - towardsMaximum);
    const auto distanceToMaximum = std::abs (getThumbPosition (getMaxValue()) - mouse + towardsMaximum);
    return distanceToMinimum >= distanceToMaximum ? maximumThumb : minimumThumb;
}
} // namespace juce

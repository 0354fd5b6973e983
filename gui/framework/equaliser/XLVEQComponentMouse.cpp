/*
 * Turns mouse and modifier input into callbacks. A press picks `draggedBand`, and the drag that
 * follows either moves that band with its selected group or, on empty space, stretches a selection
 * or creates a band on the curve. The release ends the gesture but leaves `draggedBand` and the
 * selection standing, and double clicks and later group drags depend on that. Most changes are
 * only requested from the owner; the exceptions are a follower's anchor frequency and gain, which
 * are stored here first.
 */
#include "gui/framework/equaliser/XLVEQComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
// Measured each way from the centre, so a handle is caught within a square 20 pixels wide.
constexpr float handleReachPixels = 10.0f;
constexpr float curveReachPerWidth = 0.0054f;
constexpr float qStepPerWheelUnit = 0.1f;
constexpr float minWheelQStep = 0.005f;
constexpr float pointerGone = -1.0f;

bool isHeld (int modifierOption, juce::ModifierKeys modifiers)
{
    // An option of zero means the gesture is off. The match is exact: an option of Shift is not
    // met by Shift with Ctrl. Mouse buttons are removed first, since they would spoil the
    // comparison during a drag.
    return modifierOption != 0 && modifierOption == modifiers.withoutMouseButtons().getRawFlags();
}

bool isWithinSquare (juce::Point<float> offset, float reach)
{
    return std::abs (offset.x) < reach && std::abs (offset.y) < reach;
}
} // namespace

void XLVEQComponent::mouseEnter (const juce::MouseEvent&)
{
    mouseOver = true;
}

void XLVEQComponent::mouseExit (const juce::MouseEvent& e)
{
    // The pointer may only have gone onto a child.
    mouseOver = displayArea.contains (e.position.toInt());

    if (! mouseOver && bandEditorEnabled && bandEditor != nullptr)
        bandEditor->setVisible (false);

    // Sent even if the pointer only went onto a child; the next move over this component reports a
    // real position again.
    juce::NullCheckedInvocation::invoke (onHoverPosition, pointerGone);
}

void XLVEQComponent::mouseMove (const juce::MouseEvent& e)
{
    juce::NullCheckedInvocation::invoke (onHoverPosition, e.position.x);

    if (! freeBandMode)
        return;

    const juce::Point<float> reach (0.0f, (float) getWidth() * curveReachPerWidth);
    // Tests a short upright line through the pointer, reaching 5.4 pixels up and down at a width
    // of 1000. No mouseMove arrives while a button is held, so `onCurve` keeps its value from
    // before the press for dragEmptySpace.
    onCurve = curvePath.intersectsLine ({ e.position - reach, e.position + reach });
    curvePoint = onCurve ? e.position : juce::Point<float>();
}

void XLVEQComponent::mouseDown (const juce::MouseEvent& e)
{
    mouseIsDown = true;
    // Must come first, because everything below depends on the band it finds. The position stored
    // next is where dragBands measures its first step from.
    updateBandUnderMouse (e.position);
    lastMousePosition = e.position;

    if (draggedBand != noBand)
    {
        if (isHeld (toggleActiveModifier, e.mods))
            juce::NullCheckedInvocation::invoke (onActiveChange, draggedBand, ! getBand (draggedBand).active);

        if (isHeld (clickModifier, e.mods))
            juce::NullCheckedInvocation::invoke (onBandClick, draggedBand);
    }
    else if (selectionEnabled && ! onCurve)
    {
        // A press on the curve starts no rectangle, since dragging from there creates a band
        // instead.
        selecting = true;
        selectionStart = selectionEnd = e.position;
    }

    notifyActiveBand();
}

void XLVEQComponent::mouseDrag (const juce::MouseEvent& e)
{
    // Removes the dot and its icon from the curve while dragging.
    curvePoint = {};
    juce::NullCheckedInvocation::invoke (onHoverPosition, e.position.x);

    if (selecting)
        selectionEnd = e.position;

    // Stays false for a quick click that hardly moves, so clicking a handle does not shift its
    // band.
    if (e.mouseWasDraggedSinceMouseDown())
    {
        if (draggedBand == noBand)
            dragEmptySpace (e);
        else
            dragBands (e);
    }

    // Runs after the bands have moved, so dragBands works with the mode left by the previous step
    // or modifier change.
    updateSecondaryGainMode (e.mods, e.position.y);
}

void XLVEQComponent::mouseUp (const juce::MouseEvent&)
{
    // The flags are cleared before the callback, so the owner finds the gesture already over. The
    // selection is kept for a later group drag.
    mouseIsDown = createdInDrag = selecting = false;
    selectionStart = selectionEnd = {};
    juce::NullCheckedInvocation::invoke (onDragEnd);
}

void XLVEQComponent::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The press belonging to the double click has set this, and the release has not cleared it.
    if (draggedBand != noBand)
    {
        if (doubleClickTogglesActive)
            juce::NullCheckedInvocation::invoke (onActiveChange, draggedBand, ! getBand (draggedBand).active);

        juce::NullCheckedInvocation::invoke (onBandDoubleClick, draggedBand);
    }
    else if (freeBandMode)
    {
        createBandAt (e.position, false);
    }
}

void XLVEQComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Wheel moves that a child leaves unhandled are passed up to here, and are ignored. A zero
    // must go too, as the minimum step below would turn it into a change.
    if (e.originalComponent != this || wheel.deltaY == 0.0f)
        return;

    // A delta of 0.5 gives a step of 0.05. A delta of -0.01 would give -0.001 and is raised to
    // -0.005, so slow scrolling still has an effect.
    const auto step =
        std::copysign (std::max (std::abs (qStepPerWheelUnit * wheel.deltaY), minWheelQStep), wheel.deltaY);

    // The direction flips for boosted bands: a step of 0.05 is sent as -0.05 at a gain of 2, and
    // as 0.05 at a gain of 0.5.
    const auto stepQ = [&] (int band)
    { juce::NullCheckedInvocation::invoke (onQChange, band, getBand (band).gain > 1.0f ? -step : step, true); };

    if (hoveredBand != noBand)
        stepQ (hoveredBand);

    for (const auto band : selectedBands)
        if (band != hoveredBand)
            stepQ (band);
}

void XLVEQComponent::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    Component::modifierKeysChanged (modifiers);
    // No mouse event comes with a key change, so the height is taken from the pointer's present
    // position.
    updateSecondaryGainMode (modifiers, getMousePosition().y);
}

//==============================================================================
void XLVEQComponent::notifyActiveBand()
{
    juce::NullCheckedInvocation::invoke (onActiveBandChange, getActiveBand());
}

void XLVEQComponent::updateBandUnderMouse (juce::Point<float> position)
{
    draggedBand = noBand;

    if (displayArea.contains (position.toInt()))
    {
        // The last hit wins: its handle is the one on top.
        for (const auto& band : bands)
        {
            if (band.enabled && isWithinSquare (getHandlePosition (band.index) - position, handleReachPixels))
            {
                draggedBand = band.index;

                // Pressing a member of the group keeps the group, so that it can be dragged
                // together. Pressing any other band dissolves it.
                if (! selectedBands.contains (draggedBand))
                    selectedBands.clear();
            }
        }
    }

    if (draggedBand == noBand)
        selectedBands.clear();

    updateBandEditor();
}

// Picks the nearest handle, unlike a press, which takes the topmost. At equal distances the
// earlier band wins.
void XLVEQComponent::updateHoveredBand (juce::Point<float> position)
{
    auto nearestBand = noBand;
    auto nearestDistance = std::numeric_limits<float>::max();

    if (displayArea.contains (position.toInt()))
    {
        for (const auto& band : bands)
        {
            const auto offset = getHandlePosition (band.index) - position;
            const auto distance = offset.getDistanceFromOrigin();

            if (band.enabled && isWithinSquare (offset, (float) hoverRadius) && distance < nearestDistance)
            {
                nearestBand = band.index;
                nearestDistance = distance;
            }
        }
    }

    // The fade restarts only when the band changes, so moving about over one handle does not make
    // it flicker.
    if (std::exchange (hoveredBand, nearestBand) != nearestBand)
        hoverFade = 0.0f;
}

void XLVEQComponent::selectBandsInRectangle()
{
    if (! selectionEnabled)
        return;

    // The corners may come in either order, so the rectangle can be stretched in any direction.
    // The selection is rebuilt at each step, and bands that fall outside again drop out.
    const juce::Rectangle<float> selection (selectionStart, selectionEnd);
    selectedBands.clearQuick();

    for (const auto& band : bands)
        if (band.enabled && selection.contains (getHandlePosition (band.index)))
            selectedBands.add (band.index);
}

void XLVEQComponent::dragEmptySpace (const juce::MouseEvent& e)
{
    selectBandsInRectangle();

    // `createdInDrag` limits each press to one new band.
    if (! freeBandMode || ! onCurve || createdInDrag)
        return;

    if (const auto band = createBandAt (e.position, altCreatesAltMode && e.mods.isAltDown()); band != noBand)
    {
        // From the next step on, mouseDrag sees a dragged band and goes to dragBands, so the new
        // band follows the pointer. If no slot was free nothing is set, and the next step tries
        // again.
        draggedBand = hoveredBand = band;
        createdInDrag = true;
        updateBandEditor();
        notifyActiveBand();
    }
}

// The dragged band takes the pointer's absolute position, while the other selected bands move by
// the same number of pixels and keep their distance.
void XLVEQComponent::dragBands (const juce::MouseEvent& e)
{
    const auto movesFrequency = ! isHeld (holdFrequencyModifier, e.mods);
    const auto movesHeight = ! isHeld (holdGainModifier, e.mods);
    // The height sets no gain while it is held, while it drives the secondary gain, or for a pass
    // type.
    const auto movesGain = [&] (const Band& band) { return movesHeight && ! secondaryGainMode && ! band.isPassType(); };
    const auto frequencyAt = [this] (float x)
    { return std::clamp (xToFrequency (x), minDragFrequency, maxDragFrequency); };

    const auto& dragged = getBand (draggedBand);
    updateBandEdges (dragged);

    if (movesFrequency)
        juce::NullCheckedInvocation::invoke (onFrequencyChange, dragged.index, frequencyAt (e.position.x));

    if (yControlsQ && movesHeight)
        juce::NullCheckedInvocation::invoke (onQChange, dragged.index, yToQ (e.position.y), false);
    else if (movesGain (dragged))
        juce::NullCheckedInvocation::invoke (onGainChange, dragged.index, yToGain (e.position.y));

    // Taken on every step, even when nothing follows, so that movement made while a modifier holds
    // the bands does not add up into a later jump.
    const auto step = e.position - std::exchange (lastMousePosition, e.position);

    for (auto& follower : bands)
    {
        if (&follower == &dragged || ! selectedBands.contains (follower.index))
            continue;

        if (movesFrequency)
        {
            // The step builds on the anchor because the owner may not have answered the last one
            // yet. Equal steps on the logarithmic axis are equal ratios: a drag from 100 to 200 Hz
            // takes a follower from 1000 to 2000.
            follower.anchorFrequency = frequencyAt (frequencyToX (follower.anchorFrequency) + step.x);
            juce::NullCheckedInvocation::invoke (onFrequencyChange, follower.index, follower.anchorFrequency);
        }

        if (movesGain (follower))
        {
            // Stored at once for the same reason, as the next step starts from it.
            follower.gain = yToGain (gainToY (follower.gain) + step.y);
            juce::NullCheckedInvocation::invoke (onGainChange, follower.index, follower.gain);
        }
    }
}

void XLVEQComponent::updateBandEdges (const Band& band)
{
    // The edges lie frequency / Q apart, with the frequency as their geometric mean.
    const auto halfBandwidth = 0.5f / band.q;
    // With a Q of 0.5 the ratio is about 2.414, so 1000 Hz has edges near 414 and 2414 Hz, 2000
    // apart. Q must be above zero.
    const auto ratio = std::hypot (halfBandwidth, 1.0f) + halfBandwidth;

    bandEdgeLow = std::max (band.frequency / ratio, minDragFrequency);
    bandEdgeHigh = std::min (band.frequency * ratio, maxDragFrequency);
}

// Starts, continues or ends the secondary-gain gesture. While the mode is on, dragBands leaves the
// gain alone and updateBandEditor stays with its band.
void XLVEQComponent::updateSecondaryGainMode (juce::ModifierKeys modifiers, float y)
{
    if (! isHeld (secondaryGainModifier, modifiers))
    {
        secondaryGainMode = false;
        juce::NullCheckedInvocation::invoke (onDragEnd);
    }
    else if (draggedBand != noBand && onSecondaryGainChange != nullptr)
    {
        secondaryGainMode = true;
        onSecondaryGainChange (draggedBand, yToGain (y));
    }
}

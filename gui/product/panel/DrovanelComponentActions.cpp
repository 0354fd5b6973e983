/*
 * Turns mouse and button events into changes of the panel's state, of the parameters, or into
 * calls to its owner. Entering a control picks the caption to hide and arms a timer for its hint;
 * leaving undoes both. Tab presses and the advanced switch set their state first and then refresh
 * the sections. Sequencer drags read the step lengths, let a search move a boundary and write back
 * the pair it touched.
 */
#include "gui/product/panel/DrovanelComponent.h"

#include "gui/framework/system/SystemOpener.h"
#include "gui/product/ParameterAccess.h"
#include "gui/product/sequencer/StepLengthSearch.h"
#include "processor/product/ParameterIds.h"

using namespace velmoris;

namespace
{
constexpr int hintDelayMs = 1000;

// The two areas overlap at x 930 and 931. `mouseDown` tests this one first, so a press there
// selects the character tab.
const juce::Rectangle<int> characterTabArea { 632, 535, 300, 45 };
const juce::Rectangle<int> modulationTabArea { 930, 535, 300, 45 };
} // namespace

void DrovanelComponent::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the controls arrive here too, in their own coordinates.
    if (event.eventComponent != this)
        return;

    if (characterTabArea.contains (event.getPosition()))
        selectTab (Section::character);
    else if (modulationTabArea.contains (event.getPosition()))
        selectTab (Section::modulation);
}

void DrovanelComponent::selectTab (Section tab)
{
    selectedTab = tab;
    updateSectionStates();
}

void DrovanelComponent::mouseEnter (const juce::MouseEvent& event)
{
    captionUnderMouse = findCaptionOf (event.eventComponent);
    updateCaptionVisibility();

    // Taken from the control under the mouse, not from the panel. An empty description starts no
    // timer.
    pendingHint = event.eventComponent->getDescription();

    if (pendingHint.isNotEmpty())
        startTimer (hintDelayMs);
}

void DrovanelComponent::mouseExit (const juce::MouseEvent&)
{
    captionUnderMouse = nullptr;
    updateCaptionVisibility();

    hintLabel.setText ({}, juce::dontSendNotification);
    // Without this, a hint still waiting would appear after the mouse had left.
    stopTimer();
}

const juce::Label* DrovanelComponent::findCaptionOf (const juce::Component* control) const
{
    // The other sliders, such as those of the pitch sections, give null and so keep their
    // captions.
    for (const auto& knob : knobs)
        if (control == &knob.slider)
            return &knob.caption;

    if (control == &feedbackSlider)
        return &feedbackCaption;

    return control == &glideSlider ? &glideCaption : nullptr;
}

void DrovanelComponent::timerCallback()
{
    hintLabel.setText (pendingHint, juce::dontSendNotification);
    pendingHint.clear();
    // JUCE timers repeat. A second tick would write the emptied text over the hint.
    stopTimer();
}

void DrovanelComponent::buttonClicked (juce::Button* button)
{
    if (button != &advancedSwitch)
        return;

    advancedPanelOpen = ! advancedPanelOpen;
    updateSectionStates();

    if (onAdvancedPanelToggled != nullptr)
        onAdvancedPanelToggled (advancedPanelOpen);
}

void DrovanelComponent::stepChoice (const juce::String& parameterId, int distance)
{
    const auto numChoices = parameters.getParameter (parameterId)->getNumSteps();
    const auto index = (int) readParameter (parameters, parameterId);

    // Wraps at both ends: with 4 choices, index 0 and distance -1 give 3, and index 3 and distance
    // 1 give 0.
    writeParameter (parameters, parameterId, (float) juce::negativeAwareModulo (index + distance, numChoices));
}

void DrovanelComponent::onSequencerHandleDragged (bool stillDragging)
{
    // The last drag step has had its search; another on release would move the boundary twice.
    if (! stillDragging)
        return;

    constexpr std::array lengthIds { ParameterIds::time0, ParameterIds::time1, ParameterIds::time2 };

    const auto follow = [&] (float drag, Segment before, Segment after)
    {
        StepLengths lengths;

        // Read anew for each handle, so the second search starts from the current parameters and
        // not from the first one's copy.
        for (size_t i = 0; i < lengths.size(); ++i)
            lengths[i] = (int) readParameter (parameters, lengthIds[i]);

        // A drag of exactly 1 does nothing; beyond that, its sign alone gives the direction.
        // Nothing is written when the search fails.
        if (std::abs (drag) > 1.0f && moveBoundary (processor.engine, lengths, before, after, drag > 0.0f))
            for (const auto segment : { after, before })
                writeParameter (parameters, lengthIds[segment], (float) lengths[segment]);
    };

    // Despite the parameter's name, non-zero means on. With step 1 off, the first handle moves the
    // boundary between the base and step 2.
    const auto step1On = readParameter (parameters, ParameterIds::pitch1Bypass) != 0.0f;

    follow (sequencerView.handleDrag1, baseSegment, step1On ? step1Segment : step2Segment);
    follow (sequencerView.handleDrag2, step1Segment, step2Segment);
}

void DrovanelComponent::openMakerWebsite()
{
    XLV::SystemOpener::openWebAddress (juce::URL (DROVANEL_MAKER_URL));
}

void DrovanelComponent::requestInfoMenu()
{
    if (onInfoMenuRequested != nullptr)
        onInfoMenuRequested (&infoButton);
}

void DrovanelComponent::requestSizeMenu()
{
    if (onSizeMenuRequested != nullptr)
        onSizeMenuRequested();
}

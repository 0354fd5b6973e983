/*
 * Draws the loop as a bar cut at two boundaries and reports drags on them to its owner. Boundaries
 * come in through setBoundaries as phases, and getSegments turns them into pixels for both layout
 * and painting, so the two agree. A handle never moves a boundary itself: it adds up the distance,
 * and handleDragged publishes it and calls onHandleDragged. Step switches are noted at once in
 * parameterChanged, while the relay's callback updates the children.
 */
#include "gui/product/sequencer/DrovanelLegacySequencerComponent.h"

#include "gui/product/Palette.h"
#include "gui/product/looks/Pictures.h"
#include "processor/product/ParameterIds.h"

using namespace velmoris;

namespace
{
constexpr int margin = 26;
constexpr float textHeight = 24.0f;
constexpr float sliderDragPixels = 60.0f;

constexpr float handleWidth = 46.0f;
// Slightly less than half of handleWidth, so the handle sits almost centred: a boundary at 126
// gives a handle from 103.3 to 149.3.
constexpr float handleLeftOfBoundary = 22.7f;
constexpr juce::Point<int> handlePictureOffset { -5, 31 };
constexpr double screenPixelsPerDragStep = 50.0;
} // namespace

// Members are built in the order of their declaration, and relay is declared last. So all that its
// callback uses exists before it, and is still there when relay is destroyed.
DrovanelLegacySequencerComponent::DrovanelLegacySequencerComponent (juce::AudioProcessorValueTreeState& stateToShow)
    : state (stateToShow),
      baseImage (DROVANEL_PICTURE (Sequencer_Purple_Glow)),
      step1Image (DROVANEL_PICTURE (Sequencer_Blue_Glow)),
      step2Image (DROVANEL_PICTURE (Sequencer_Teal_Glow)),
      step1GreyImage (DROVANEL_PICTURE (Sequencer_Bypassed_Blue)),
      greyImage (DROVANEL_PICTURE (Sequencer_Bypassed_Purple__Teal)),
      font (juce::Font (typefaces->regular).withHeight (textHeight)),
      relay (state, *this, { ParameterIds::pitch1Bypass, ParameterIds::pitch2Bypass },
             [this] (const juce::String& parameterId, float value)
             {
                 recordStepSwitch (parameterId, value);
                 updateStepVisibility();
             })
{
    followStepLength (0, ParameterIds::time0, baseText);
    followStepLength (1, ParameterIds::time1, step1Text);
    followStepLength (2, ParameterIds::time2, step2Text);

    // Added after the playhead, the handles lie above it; where the two handles overlap, handle2
    // gets the mouse.
    addAndMakeVisible (playhead);
    addAndMakeVisible (handle1);
    addAndMakeVisible (handle2);

    relay.start();
}

// The slider stays hidden and takes no mouse. It is there so that the attachment keeps it at the
// parameter's value and it can format that value as text. The callback keeps a reference to text,
// which therefore has to be a member and not a local.
void DrovanelLegacySequencerComponent::followStepLength (size_t segment, const juce::String& parameterId,
                                                         juce::String& text)
{
    auto& slider = stepSliders[segment];
    slider.setupSlider (this, &sliderLook, juce::Slider::RotaryHorizontalDrag);
    slider.setPopupDisplayEnabled (false, false, nullptr);
    slider.valueEntryEnabled = false;
    slider.dragSensitivity = sliderDragPixels;
    slider.setVisible (false);

    attachments[segment] = std::make_unique<juce::XLVSlider::SliderAttachment> (state, parameterId, slider);

    slider.onValueChange = [this, &slider, &text]
    {
        text = slider.getTextFromValue (slider.getValue());
        repaint();
    };

    // The attachment's first update would not do: for the first choice it leaves a new slider's value as it is.
    slider.onValueChange();
}

void DrovanelLegacySequencerComponent::setBoundaries (std::uint32_t step1Start, std::uint32_t step2Start)
{
    // Equal starts are allowed and leave step 1 empty. An unchanged pair returns early, which
    // spares a repaint and a layout.
    if (step2Start < step1Start || (step1Start == boundary1 && step2Start == boundary2))
        return;

    boundary1 = step1Start;
    boundary2 = step2Start;
    repaint();
    // The component's size has not changed, so JUCE would not call this itself, yet the handles'
    // places depend on the boundaries.
    resized();
}

void DrovanelLegacySequencerComponent::setGreyed (bool shouldBeGreyed)
{
    greyed = handle1.greyed = handle2.greyed = shouldBeGreyed;
    updateStepVisibility();
}

void DrovanelLegacySequencerComponent::parameterChanged (const juce::String& parameterId, float value)
{
    recordStepSwitch (parameterId, value);
    relay.post (parameterId, value);
}

void DrovanelLegacySequencerComponent::recordStepSwitch (const juce::String& parameterId, float value)
{
    // Despite the parameter's name, a non-zero value means that the step is active.
    if (parameterId == ParameterIds::pitch1Bypass)
        step1Active = value != 0.0f;
    else if (parameterId == ParameterIds::pitch2Bypass)
        step2Active = value != 0.0f;
}

void DrovanelLegacySequencerComponent::updateStepVisibility()
{
    // With a single step on, there is one boundary to drag, and handle1 serves it whichever step
    // it is. handle2 needs both steps, and with none on the playhead goes too.
    handle1.setVisible (isAnyStepActive());
    handle2.setVisible (step1Active && step2Active);
    playhead.setVisible (isAnyStepActive() && ! greyed);
    repaint();
}

DrovanelLegacySequencerComponent::Segments DrovanelLegacySequencerComponent::getSegments() const
{
    const auto usable = getLocalBounds().reduced (margin, 0);
    // A phase is a fraction of 2^32. In a component 852 wide, 800 pixels are usable, so 2^28, a
    // sixteenth of the loop, lands at 26 + 50 = 76, and 2^29 at 126.
    const auto toX = [&] (std::uint32_t phase) { return usable.getX() + (int) (phase * 0x1p-32 * usable.getWidth()); };
    const auto step1X = toX (boundary1), step2X = toX (boundary2);

    return { usable.withRight (step1X), usable.withLeft (step1X).withRight (step2X), usable.withLeft (step2X) };
}

void DrovanelLegacySequencerComponent::resized()
{
    const auto segments = getSegments();

    const auto placeOnBoundary = [this] (juce::Component& child, int boundaryX)
    { setScaledBounds (&child, (float) boundaryX - handleLeftOfBoundary, 0.0f, handleWidth, (float) getHeight()); };

    placeOnBoundary (stepSliders[0], segments.step1.getX());
    placeOnBoundary (handle1, segments.step1.getX());
    placeOnBoundary (stepSliders[1], segments.step2.getX());
    placeOnBoundary (handle2, segments.step2.getX());

    setScaledBounds (&playhead, 20.0f, 4.0f, (float) getWidth() - 65.0f, (float) getHeight());
}

void DrovanelLegacySequencerComponent::paint (juce::Graphics& g)
{
    const auto segments = getSegments();

    // Each picture spans the whole bar and shows through its segment's window.
    const auto drawThrough = [&g] (juce::Rectangle<int> window, const juce::Image& picture)
    {
        const juce::Graphics::ScopedSaveState saved (g);

        // An empty segment leaves nothing to draw, and its picture is skipped. The saved state
        // restores the clip for the next window.
        if (g.reduceClipRegion (window))
            g.drawImageAt (picture, 0, 0);
    };

    // The outer windows reach past the margin to the bar's ends. With no step on, the base window
    // starts at 0 and runs to the end of the usable width, whatever the boundaries are.
    drawThrough ((isAnyStepActive() ? segments.base : segments.step2).withLeft (0), greyed ? greyImage : baseImage);

    if (step1Active)
        drawThrough (segments.step1, greyed ? step1GreyImage : step1Image);

    if (step2Active)
        drawThrough (segments.step2.withRight (getWidth()), greyed ? greyImage : step2Image);
}

// Painted after the children, so that the playhead and the handles never cover the text.
void DrovanelLegacySequencerComponent::paintOverChildren (juce::Graphics& g)
{
    const auto segments = getSegments();

    const auto drawText = [&] (const juce::String& text, juce::Rectangle<int> box, juce::Colour colour)
    {
        g.setColour (greyed ? palette::grey : colour);
        g.drawText (text, box, juce::Justification::centred, true);
    };

    g.setFont (font);

    if (isAnyStepActive())
        drawText (baseText, segments.base, palette::baseSegmentText);
    else
        drawText ("Base Delay", segments.step2.withLeft (0), palette::baseSegmentText);

    if (step1Active)
        drawText (step1Text, segments.step1, palette::step1SegmentText);

    if (step2Active)
        drawText (step2Text, segments.step2, palette::step2SegmentText);
}

void DrovanelLegacySequencerComponent::handleDragged (bool stillDragging)
{
    dragging = stillDragging;

    // On release the last distances are kept, so the callback can still read them.
    if (dragging)
    {
        handleDrag1 = handle1.dragAccumulator;
        handleDrag2 = handle2.dragAccumulator;
    }

    if (onHandleDragged != nullptr)
        onHandleDragged (dragging);
}

DrovanelLegacySequencerComponent::Handle::Handle (DrovanelLegacySequencerComponent& view)
    : normalImage (DROVANEL_PICTURE (Sequencer_Handle)),
      greyImage (DROVANEL_PICTURE (Sequencer_Handle_Bypassed)),
      owner (view)
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

void DrovanelLegacySequencerComponent::Handle::mouseDown (const juce::MouseEvent& event)
{
    if (! owner.isEnabled())
        return;

    // The pointer may then travel past the edge of the screen, and a long drag is not cut short.
    event.source.enableUnboundedMouseMovement (true);
    lastScreenX = event.getScreenX();
}

void DrovanelLegacySequencerComponent::Handle::mouseDrag (const juce::MouseEvent& event)
{
    if (! owner.isEnabled())
        return;

    const auto distance = event.getScreenX() - lastScreenX;
    lastScreenX = event.getScreenX();
    dragAccumulator = (float) (dragAccumulator + distance / screenPixelsPerDragStep);
    // Reported before the reset below, or the owner would never see a value beyond 1. Moves of 30
    // and 25 pixels give 0.6 and then 1.1, which is passed on and then set to 0.
    owner.handleDragged (true);

    if (std::abs (dragAccumulator) > 1.0f)
        dragAccumulator = 0.0f;
}

void DrovanelLegacySequencerComponent::Handle::mouseUp (const juce::MouseEvent& event)
{
    if (! owner.isEnabled())
        return;

    event.source.enableUnboundedMouseMovement (false);
    owner.handleDragged (false);
}

void DrovanelLegacySequencerComponent::Handle::paint (juce::Graphics& g)
{
    g.drawImageAt (greyed ? greyImage : normalImage, handlePictureOffset.x, handlePictureOffset.y);
}

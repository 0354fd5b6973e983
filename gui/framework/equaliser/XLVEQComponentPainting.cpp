/*
 * Paints the equaliser from back to front, and puts the grid down before the drawing is clipped to
 * displayArea, because its labels reach past the edges. The pieces on top share one state, the
 * handle being held: while it is held the read-outs follow the pointer and the grid labels they
 * might cover are dimmed. Most sizes are fractions of the component's or the display's width, so
 * the picture scales as a whole.
 */
#include "gui/framework/equaliser/XLVEQComponent.h"

#include "gui/framework/equaliser/NoteNames.h"

#include <algorithm>

namespace
{
constexpr float backgroundGradientTopPixels = 80.0f;
constexpr float backgroundGradientBottomPerHeight = 0.7f;

constexpr float gridLineAlpha = 0.1f;
constexpr float zeroLineAlpha = 0.5f;
constexpr float labelAlphaUnderReadout = 0.3f;
constexpr float selectionAlpha = 0.2f;
const juce::Colour readoutColour { 0xffd3d6e1 };

constexpr int gainLabelMarginPixels = 3;
constexpr int gainLabelHeightPixels = 14;
constexpr int readoutHeightPixels = 30;
constexpr float gainReadoutWidthPixels = 80.0f;

// Fractions of the width.
constexpr float labelFontHeight = 0.01f;
constexpr float readoutFontHeight = 0.011f;
constexpr float frequencyLabelWidth = 0.025f;
constexpr float frequencyLabelHeight = 0.015f;
constexpr float frequencyLabelRise = 0.013f;
constexpr float gainLabelWidth = 0.02f;
constexpr float frequencyReadoutWidth = 0.078f;
constexpr float frequencyReadoutLeftLimit = 0.066f;
constexpr float frequencyReadoutRightLimit = 0.14f;
constexpr float gainReadoutRise = 0.0117f;
constexpr float gainReadoutLimitRise = 0.008f;
constexpr float gainReadoutInsetWithLabels = 0.043f;
constexpr float gainReadoutInset = 0.06f;

/** Unlike std::clamp, this allows for limits that have crossed in a small display. */
float keepWithin (float value, float lowest, float highest)
{
    // With limits of 66 and 40, a value of 50 becomes 66 and a value of 70 becomes 40, where
    // std::clamp would be undefined.
    return value < lowest ? lowest : std::min (value, highest);
}

juce::String getFrequencyLabel (float frequencyHz, bool withUnits)
{
    // 2500 becomes "2.5k", or "2.5 kHz" with units; 1000 itself already counts as kilo.
    if (frequencyHz >= 1000.0f)
        return juce::String (frequencyHz / 1000.0f) + (withUnits ? " kHz" : "k");

    return juce::String (frequencyHz) + (withUnits ? " Hz" : "");
}
} // namespace

void XLVEQComponent::paint (juce::Graphics& g)
{
    // Restores the clip region, font and colour that paintDisplay() changes.
    const juce::Graphics::ScopedSaveState savedState (g);

    if (showBackground)
    {
        // At a height of 400 the fade runs from y = 80 to y = 280, with flat colour above and
        // below.
        g.setGradientFill (juce::ColourGradient::vertical (backgroundTopColour, backgroundGradientTopPixels,
                                                           backgroundBottomColour,
                                                           (float) getHeight() * backgroundGradientBottomPerHeight));
        g.fillAll();
    }

    paintDisplay (g);
}

void XLVEQComponent::paintDisplay (juce::Graphics& g)
{
    // Set once for the grid labels: 10 pixels high on a display 1000 wide at a fontScale of 1.
    // drawReadouts() sets its own size.
    g.setFont ((float) displayArea.getWidth() * labelFontHeight * fontScale);

    if (showGrid)
    {
        drawFrequencyGrid (g);
        drawZeroLine (g);
        drawGainGrid (g);
    }

    // Must come after the grid. In a component 1000 wide, a frequency label starts 13 pixels above
    // the display's bottom and is 15 high, so an earlier clip would cut off its last 2 pixels.
    g.reduceClipRegion (displayArea);

    if (showResponseCurve)
        drawResponseCurve (g);

    if (showBands)
    {
        // Idle outlines are a fallback for hidden bands, so they are not drawn while
        // bandsOnlyOnHover is false.
        if (mouseOver || ! bandsOnlyOnHover)
            drawBands (g);
        else if (idleOutlines != 0.0f)
            drawIdleOutlines (g);
    }

    if (debugOutline)
    {
        g.setColour (juce::Colours::red);
        g.drawRect (getLocalBounds());
    }

    drawReadouts (g);
    drawSecondaryMarker (g);

    if (selectionEnabled)
    {
        // Built from two opposite corners in either order, so the drag may go in any direction.
        const juce::Rectangle<float> selection (selectionStart, selectionEnd);
        g.setColour (juce::Colours::white.withAlpha (selectionAlpha));
        g.fillRect (selection);
        g.setColour (juce::Colours::white);
        g.drawRect (selection);
    }
}

//==============================================================================
void XLVEQComponent::drawFrequencyGrid (juce::Graphics& g) const
{
    const auto display = displayArea.toFloat();
    const auto width = (float) getWidth();
    const auto labelWidth = width * frequencyLabelWidth * fontScale;
    // The labels fade only while the read-out that shares their space is up.
    const auto dimmed = showFrequencyReadout && isHandleHeld();

    for (const auto frequencyHz : gridFrequencies)
    {
        const auto x = frequencyToX (frequencyHz);
        g.setColour (juce::Colours::white.withAlpha (gridLineAlpha));
        g.drawLine (x, display.getY(), x, display.getBottom());

        // Skips the label alone, as the line is already drawn. Frequencies are matched exactly, so
        // a labelled one must be the same float as its grid entry.
        if (! labelledFrequencies.isEmpty() && ! labelledFrequencies.contains (frequencyHz))
            continue;

        // The box is centred on the line's rounded position: with a width of 1000 and x at 200.4,
        // a 25-pixel box starts at 187.5, which rounds to 188.
        const juce::Rectangle<int> box (juce::roundToInt ((float) juce::roundToInt (x) - labelWidth / 2.0f),
                                        (int) (display.getBottom() - width * frequencyLabelRise), (int) labelWidth,
                                        (int) (width * frequencyLabelHeight));
        g.setColour (dimmed ? labelColour.withAlpha (labelAlphaUnderReadout) : labelColour);
        g.drawFittedText (getFrequencyLabel (frequencyHz, unitsInLabels), box, juce::Justification::centred, 1);
    }
}

void XLVEQComponent::drawZeroLine (juce::Graphics& g) const
{
    if (! showZeroLine)
        return;

    g.setColour (juce::Colours::white.withAlpha (zeroLineAlpha));
    // Takes the display's middle without asking gainToY(), so the two must agree on where 0 dB
    // lies. Filling a whole row of pixels keeps the line sharp.
    g.fillRect (displayArea.withY (juce::roundToInt (displayArea.toFloat().getCentreY())).withHeight (1));
}

void XLVEQComponent::drawGainGrid (juce::Graphics& g) const
{
    const auto display = displayArea.toFloat();

    const auto getY = [this] (float gainDb)
    {
        // decibelsToGain() returns 0 at -100 dB and below. Such a line goes to the bottom of the
        // plot and does not pass through gainToY().
        const auto gain = juce::Decibels::decibelsToGain (gainDb);
        return gain > 0.0f ? gainToY (gain) : (float) plotArea.getBottom();
    };

    if (showGainLines)
    {
        g.setColour (juce::Colours::white.withAlpha (gridLineAlpha));

        for (const auto gainDb : gridGains)
            g.drawLine (display.getX(), getY (gainDb), display.getRight(), getY (gainDb));
    }

    if (showGainLabels)
    {
        // This is the labels' right edge. On the left it lies 3 pixels inside the display, so a
        // 20-pixel label begins 17 pixels outside it.
        const auto right = gainLabelsOnRight ? displayArea.getWidth() : displayArea.getX() + gainLabelMarginPixels;
        const auto labelWidth = (float) getWidth() * gainLabelWidth * fontScale;
        g.setColour (isGainReadoutShowing() ? labelColour.withAlpha (labelAlphaUnderReadout) : labelColour);

        // With no grid gains and labelLastGain off, the bound is -1 and the loop does not run.
        for (int i = 0; i < gridGains.size() - (labelLastGain ? 0 : 1); ++i)
        {
            const juce::Rectangle<int> box ((int) ((float) right - labelWidth),
                                            (int) (getY (gridGains[i]) - gainLabelHeightPixels / 2.0f),
                                            (int) labelWidth, gainLabelHeightPixels);
            g.drawFittedText (juce::String (gridGains[i]), box, juce::Justification::centredRight, 1);
        }
    }
}

//==============================================================================
juce::String XLVEQComponent::getFrequencyReadout() const
{
    // An empty string tells drawReadouts() to draw nothing. The check also comes before getBand(),
    // so draggedBand is looked up only while a handle is held.
    if (! showFrequencyReadout || ! isHandleHeld())
        return {};

    const auto frequencyHz = getBand (draggedBand).frequency;
    const auto note = showNoteName ? noteNameForFrequency (frequencyHz) : juce::String();
    return juce::String (frequencyHz, 1) + " Hz" + (note.isEmpty() ? note : " (" + note + ")");
}

juce::Rectangle<int> XLVEQComponent::getFrequencyReadoutArea() const
{
    const auto width = (float) getWidth();
    const auto textWidth = width * frequencyReadoutWidth * fontScale;
    // The limits apply to the text's left edge. With a width of 1000 and a fontScale of 1, the
    // text is 78 wide and starts 39 left of the pointer, but no nearer than 66 to the plot's left
    // or 140 to its right.
    const auto x = keepWithin (getMousePosition().x - textWidth / 2.0f,
                               (float) plotArea.getX() + width * frequencyReadoutLeftLimit,
                               (float) plotArea.getRight() - width * frequencyReadoutRightLimit);

    return { (int) x, (int) ((float) displayArea.getBottom() + readoutOffset), (int) textWidth, readoutHeightPixels };
}

bool XLVEQComponent::isGainReadoutShowing() const
{
    // Pass types get no gain read-out. The order matters, since draggedBand is used only after
    // isHandleHeld() has agreed. drawGainGrid() asks the same question to dim its labels.
    return showGainReadout && isHandleHeld() && ! getBand (draggedBand).isPassType();
}

juce::Rectangle<int> XLVEQComponent::getGainReadoutArea() const
{
    const auto unit = (float) getWidth() * fontScale;
    // The limits hold the top of the box: the plot area raised by 8 pixels at a width of 1000 and
    // a fontScale of 1.
    const auto limits = plotArea.toFloat().translated (0.0f, -unit * gainReadoutLimitRise);
    const auto x =
        (float) displayArea.getRight() - unit * (showGainLabels ? gainReadoutInsetWithLabels : gainReadoutInset);
    // Only the height follows the pointer; x stays at a fixed inset from the display's right edge.
    const auto y = keepWithin (getMousePosition().y - unit * gainReadoutRise, limits.getY(), limits.getBottom());

    return { (int) x, (int) y, (int) (fontScale * gainReadoutWidthPixels), readoutHeightPixels };
}

void XLVEQComponent::drawReadouts (juce::Graphics& g) const
{
    g.setColour (readoutColour);
    g.setFont ((float) displayArea.getWidth() * readoutFontHeight * fontScale);

    if (const auto text = getFrequencyReadout(); text.isNotEmpty())
        g.drawText (text, getFrequencyReadoutArea(), juce::Justification::centred);

    if (isGainReadoutShowing())
        g.drawText (juce::String (juce::Decibels::gainToDecibels (getBand (draggedBand).gain), 1) + " dB",
                    getGainReadoutArea(), juce::Justification::topLeft);
}

void XLVEQComponent::drawSecondaryMarker (juce::Graphics& g) const
{
    // The noBand check must precede the getBand() call below.
    if (! secondaryGainMode || ! showSecondaryMarker || getActiveBand() == noBand)
        return;

    const auto& band = getBand (getActiveBand());
    // withAlpha() expects 0 to 1, while the option is a plain float that its owner may set to
    // anything.
    g.setColour (band.colour.withAlpha (std::clamp (secondaryMarkerAlpha, 0.0f, 1.0f)));

    const auto drawEdge = [&] (float frequencyHz)
    {
        const auto x = frequencyToX (frequencyHz);
        g.drawLine (x, 0.0f, x, (float) getHeight());
    };

    // Relies on the order of the type values: peak passes both tests and gets two edges, types
    // above it get the low edge and types below it the high one. A new type must be placed on the
    // matching side of peak.
    if (band.type >= peak)
        drawEdge (bandEdgeLow);

    if (band.type <= peak)
        drawEdge (bandEdgeHigh);
}

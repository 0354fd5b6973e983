/*
 * Turns the settings and filter sections of the equaliser's bands into response curves, and
 * pointer positions into band settings. setBandCurve measures a band's sections at a fixed table
 * of frequencies; the timer later combines them, multiplies the enabled and active bands into the
 * summed response and rebuilds the paths. resized sets the plot area and the x of each table
 * entry, on which the paths rest. createBandAt works the other way: it fills a free band from a
 * position and reports each setting to the owner through callbacks.
 */
#include "gui/framework/equaliser/XLVEQComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int tickPeriodMs = 33;
constexpr float xMarginPixels = 0.0078f;
constexpr float displayInsetPerWidth = 0.0024f;
constexpr float plotInsetPerWidth = 0.0155f;
constexpr float hoverFadePerTick = 0.01f;
constexpr float maxHoverFade = 0.3f;

/** An area closed at the middle line ends out of sight, so that its closing edge does not show. */
constexpr int middleFillOverhangPixels = 100;

constexpr float axisSpan = XLVEQComponent::maxFrequency / XLVEQComponent::minFrequency;

/** The last entry lies just beyond the axis, so that the curves reach its end. */
std::vector<double> createFrequencyTable (float pointsPerOctave)
{
    // One extra entry closes the last interval and one goes past the end: a span of 8 at 4 points
    // per octave gives 12 + 2 = 14 entries, with index 12 on the axis end and 13 beyond it.
    std::vector<double> table ((std::size_t) (std::log2 (axisSpan) * pointsPerOctave) + 2);

    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = XLVEQComponent::minFrequency * std::exp2 ((double) i / pointsPerOctave);

    return table;
}

void multiply (std::vector<double>& values, const std::vector<double>& factors)
{
    // The length comes from values, so factors must be at least as long. The magnitude vectors all
    // take theirs from the frequency table.
    juce::FloatVectorOperations::multiply (values.data(), factors.data(), (int) values.size());
}

void buildFilledCurvePath (juce::Path& fill, const juce::Path& curve, juce::Rectangle<int> area, bool closeToBottom)
{
    const auto baseY = (float) (closeToBottom ? area.getBottom() : area.getCentreY());

    fill.clear();
    fill.startNewSubPath ((float) area.getX(), baseY);

    // Reads only the first point of each path element, so the curve must consist of straight
    // lines, as buildCurvePath makes it.
    for (juce::Path::Iterator point (curve); point.next();)
        fill.lineTo (point.x1, point.y1);

    fill.lineTo ((float) (area.getRight() + (closeToBottom ? 0 : middleFillOverhangPixels)), baseY);
    fill.closeSubPath();
}

/** Maps the span from `bottom` up to `top` onto another, and keeps within it. */
float mapHeight (float y, float bottom, float top, float valueAtBottom, float valueAtTop)
{
    // A collapsed area has no slope to map by, and std::clamp needs its limits in order, so the
    // middle value is returned.
    if (top >= bottom)
        return (valueAtBottom + valueAtTop) / 2.0f;

    // Since y grows downwards, top is the smaller limit. With bottom 200, top 0 and values from
    // -12 to 12, a y of 50 gives 6.
    return juce::jmap (std::clamp (y, top, bottom), bottom, top, valueAtBottom, valueAtTop);
}
} // namespace

// Members are initialised in the order the class declares them, so qRange and frequencies must be
// declared before the members built from them here.
XLVEQComponent::XLVEQComponent (juce::NormalisableRange<float> rangeOfQ, float gainRangeDb, float pointsPerOctave)
    : qRange (std::move (rangeOfQ)),
      gainRange (gainRangeDb),
      frequencies (createFrequencyTable (pointsPerOctave)),
      summedMagnitude (frequencies.size(), 1.0),
      pointXs (frequencies.size()),
      qControls { XLV::QComponent (qRange), XLV::QComponent (qRange) }
{
    int index = 0;

    for (auto& band : bands)
    {
        band.index = index++;
        // A magnitude of 1 is unity gain, so a band that has not been measured leaves the sum
        // unchanged.
        band.magnitudeA = band.magnitudeB = band.magnitude = summedMagnitude;
    }

    updateAllBands();
    setUpQControls();
    startTimer (tickPeriodMs);
}

XLVEQComponent::~XLVEQComponent()
{
    stopTimer();
}

void XLVEQComponent::resized()
{
    // Both insets derive from the width, the vertical one too, and are cut to whole pixels: a
    // width of 1000 gives 2 around the display and 15 more above and below the plot.
    displayArea = getLocalBounds().reduced ((int) ((float) getWidth() * displayInsetPerWidth));
    plotArea = displayArea.reduced (0, (int) ((float) getWidth() * plotInsetPerWidth));

    // Must come after plotArea is set, which frequencyToX reads, and before the paths are rebuilt
    // from these positions.
    std::transform (frequencies.begin(), frequencies.end(), pointXs.begin(),
                    [this] (double frequencyHz) { return frequencyToX ((float) frequencyHz); });
    updateCurvePaths();
}

void XLVEQComponent::timerCallback()
{
    if (! isShowing())
        return;

    // A full fade from 0 takes about 30 ticks, roughly a second.
    if (hoverFade < maxHoverFade)
        hoverFade += hoverFadePerTick;

    // While a mouse button is held the hovered band is left alone, so a drag that passes over
    // other bands does not change it.
    if (! juce::Desktop::getInstance().getMainMouseSource().isDragging())
        updateHoveredBand (getMousePosition());

    // The owner can disable a band in the middle of a drag, which then ends here.
    if (draggedBand != noBand && ! getBand (draggedBand).enabled)
        draggedBand = noBand;

    layoutQControls();
    updateBandEditor();
    updateAllBands();
}

//==============================================================================
XLVEQComponent::Band* XLVEQComponent::findBand (int band)
{
    return juce::isPositiveAndBelow (band, numBands) ? &bands[(std::size_t) band] : nullptr;
}

// Stores a band's settings and measures its sections, but rebuilds no path; the next tick while
// the display is showing does that. An index out of range is ignored after the assertion.
void XLVEQComponent::setBandCurve (int index, BandSettings settings, juce::Colour colour, Coefficients::Ptr sectionA,
                                   Coefficients::Ptr sectionB)
{
    auto* band = findBand (index);
    jassert (band != nullptr);

    if (band == nullptr)
        return;

    // The cast assigns only the settings part and leaves the band's index, magnitudes and paths
    // alone.
    static_cast<BandSettings&> (*band) = settings;
    band->anchorFrequency = settings.frequency;
    band->colour = colour;
    band->sectionA = std::move (sectionA);
    band->sectionB = std::move (sectionB);

    // The coefficients are read as if designed for referenceSampleRate; those made for another
    // rate would draw the curve at shifted frequencies. A null section keeps the magnitudes it
    // had.
    const auto measure = [this] (const Coefficients::Ptr& section, std::vector<double>& magnitudes)
    {
        if (section != nullptr)
            section->getMagnitudeForFrequencyArray (frequencies.data(), magnitudes.data(), frequencies.size(),
                                                    referenceSampleRate);
    };

    measure (band->sectionA, band->magnitudeA);
    measure (band->sectionB, band->magnitudeB);
    // Section B is left out here, because updateAllBands multiplies it in where it applies.
    band->magnitude = band->magnitudeA;
}

void XLVEQComponent::updateBand (int band, float frequencyHz, float linearGain, float q, int userValue, bool active,
                                 bool enabled, int type, int badge, bool altMode, juce::Colour colour,
                                 Coefficients::Ptr sectionA, Coefficients::Ptr sectionB)
{
    const BandSettings settings { .frequency = frequencyHz,
                                  .gain = linearGain,
                                  .q = q,
                                  .userValue = userValue,
                                  .active = active,
                                  .enabled = enabled,
                                  .type = type,
                                  .badge = badge,
                                  .altMode = altMode };
    setBandCurve (band, settings, colour, std::move (sectionA), std::move (sectionB));
}

// Takes the first band that is neither enabled nor excluded by the owner, and returns its index,
// or noBand when none is left.
int XLVEQComponent::createBandAt (juce::Point<float> position, bool altMode)
{
    const auto excluded = excludedBandsSource != nullptr ? excludedBandsSource->getExcludedBands() : juce::Array<int>();
    const auto slot =
        std::find_if (bands.begin(), bands.end(),
                      [&] (const Band& band) { return ! band.enabled && ! excluded.contains (band.index); });

    if (slot == bands.end())
        return noBand;

    slot->enabled = slot->active = true;
    slot->frequency = slot->anchorFrequency = xToFrequency (position.x);
    // The order counts: the frequency just stored picks the type, and the type decides whether the
    // pointer's height is read as a gain. Pass types get unity gain.
    slot->type = createPeaksOnly ? peak : getFrequencyZone (slot->frequency);
    slot->gain = slot->isPassType() ? 1.0f : yToGain (position.y);
    slot->badge = noBadge;
    slot->extra = 0;
    slot->altMode = altMode;

    // A copy, because the owner may answer any of these with a `setBandCurve` that knows only part of the news.
    const BandSettings created = *slot;
    const auto index = slot->index;

    juce::NullCheckedInvocation::invoke (onFrequencyChange, index, created.frequency);
    juce::NullCheckedInvocation::invoke (onGainChange, index, created.gain);
    juce::NullCheckedInvocation::invoke (onTypeChange, index, created.type);
    juce::NullCheckedInvocation::invoke (onBadgeChange, index, created.badge);
    juce::NullCheckedInvocation::invoke (onExtraChange, index, 0);
    juce::NullCheckedInvocation::invoke (onQChange, index, created.type == peak ? defaultQ : 1.0f, false);
    juce::NullCheckedInvocation::invoke (onAltModeChange, index, altMode);
    juce::NullCheckedInvocation::invoke (onActiveChange, index, true);
    juce::NullCheckedInvocation::invoke (onBandEnabledChange, index, true);
    return index;
}

// The tests depend on their order. With the drag limits outside 50 Hz to 10 kHz, 50 Hz is still a
// low shelf, 10 kHz still a peak, and the low pass must be tested before the high shelf, which
// would otherwise claim its frequencies.
int XLVEQComponent::getFrequencyZone (float frequencyHz)
{
    constexpr float lowShelfUpToHz = 50.0f, peakUpToHz = 10000.0f;

    if (frequencyHz <= minDragFrequency)
        return highPass;

    if (frequencyHz <= lowShelfUpToHz)
        return lowShelf;

    if (frequencyHz > maxDragFrequency)
        return lowPass;

    return frequencyHz > peakUpToHz ? highShelf : peak;
}

//==============================================================================
void XLVEQComponent::updateAllBands()
{
    for (auto& band : bands)
    {
        if (band.enabled && band.active && band.sectionB != nullptr && ! band.altMode)
        {
            // Starts again from section A on each call; multiplying the previous result would
            // compound section B tick after tick.
            band.magnitude = band.magnitudeA;
            multiply (band.magnitude, band.magnitudeB);
        }
    }

    computeSummedResponse();
    updateCurvePaths();
}

void XLVEQComponent::computeSummedResponse()
{
    // Linear gains multiply where decibels would add: with outputGain 1, bands at 2 and 0.5 cancel
    // out to 1.
    std::fill (summedMagnitude.begin(), summedMagnitude.end(), (double) outputGain);

    for (const auto& band : bands)
        if (band.enabled && band.active)
            multiply (summedMagnitude, band.magnitude);
}

void XLVEQComponent::updateCurvePaths()
{
    for (auto& band : bands)
    {
        // In alt mode the band's own curve shows section B, while the summed response still uses
        // magnitude.
        buildCurvePath (band.curvePath, band.altMode ? band.magnitudeB : band.magnitude);
        buildFilledCurvePath (band.fillPath, band.curvePath, displayArea.translated (1, 0), band.isPassType());
    }

    buildCurvePath (curvePath, summedMagnitude);
    buildFilledCurvePath (fillPath, curvePath, displayArea, false);
}

void XLVEQComponent::buildCurvePath (juce::Path& path, const std::vector<double>& magnitudes) const
{
    // Clearing keeps the storage, so only the first build allocates.
    path.clear();
    // The table has at least two entries, so front is valid. The magnitudes must match pointXs in
    // length.
    path.startNewSubPath (pointXs.front(), gainToY ((float) magnitudes.front()));

    for (std::size_t i = 1; i < magnitudes.size(); ++i)
        path.lineTo (pointXs[i], gainToY ((float) magnitudes[i]));
}

//==============================================================================
float XLVEQComponent::frequencyToX (float frequencyHz) const
{
    // Equal ratios take equal widths: on an axis from 20 Hz to 20 kHz, 200 Hz would lie a third of
    // the way along. The frequency must be above zero.
    const auto proportion = std::log (frequencyHz / minFrequency) / std::log (axisSpan);
    return proportion * ((float) plotArea.getWidth() - xMarginPixels) - 2.0f * xMarginPixels;
}

float XLVEQComponent::xToFrequency (float x) const
{
    // Inverts frequencyToX, so the two must change together. Nothing is clamped, and an x outside
    // the plot gives a frequency outside the axis.
    const auto proportion = (x + 2.0f * xMarginPixels) / ((float) plotArea.getWidth() - xMarginPixels);
    return minFrequency * std::pow (axisSpan, proportion);
}

float XLVEQComponent::gainToY (float linearGain) const
{
    // Unity gain lies midway. A gain of 0 becomes JUCE's finite decibel floor, and gains beyond
    // the range land outside the plot.
    return juce::jmap (juce::Decibels::gainToDecibels (linearGain), -gainRange, gainRange, (float) plotArea.getBottom(),
                       (float) plotArea.getY());
}

float XLVEQComponent::yToGain (float y) const
{
    // Unlike gainToY this clamps, so a pointer above or below the plot gives the largest or
    // smallest gain.
    return juce::Decibels::decibelsToGain (
        mapHeight (y, (float) plotArea.getBottom(), (float) plotArea.getY(), -gainRange, gainRange));
}

float XLVEQComponent::qToY (float q) const
{
    // Q uses only the upper half of the plot, from the range's start at the middle line to its end
    // at the top.
    return juce::jmap (q, qRange.start, qRange.end, plotArea.toFloat().getCentreY(), (float) plotArea.getY());
}

float XLVEQComponent::yToQ (float y) const
{
    // A pointer below the middle line gives the lowest Q.
    return mapHeight (y, plotArea.toFloat().getCentreY(), (float) plotArea.getY(), qRange.start, qRange.end);
}

juce::Point<float> XLVEQComponent::getHandlePosition (int index) const
{
    const auto& band = getBand (index);
    // The height follows Q or gain according to yControlsQ, so a drag must convert back with the
    // matching function.
    return { frequencyToX (band.frequency), yControlsQ ? qToY (band.q) : gainToY (band.gain) };
}

juce::Point<float> XLVEQComponent::getMousePosition() const
{
    // The null source means that the point is in screen coordinates, which lets the timer poll the
    // pointer without a mouse event.
    return getLocalPoint (nullptr, juce::Desktop::getInstance().getMainMouseSource().getScreenPosition());
}

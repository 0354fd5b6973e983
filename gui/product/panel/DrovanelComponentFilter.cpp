/*
 * Shows the two filters as curves with handles and turns handle drags into parameter changes. The
 * two directions are separate: drags write parameters, while the curves are drawn from the display
 * values of the processor, read again on each refresh. A curve therefore moves when the processor
 * reports a new value, not directly when a handle is dragged. The last setting shown for each band
 * is remembered, which keeps the frequent refreshes cheap.
 */
#include "gui/product/panel/DrovanelComponent.h"

#include "gui/product/ParameterAccess.h"
#include "processor/product/ParameterIds.h"

#include <utility>

using namespace velmoris;

namespace
{
// Q grows in a straight line with resonance: 0 gives 0.707, the flattest response without a peak,
// 0.5 gives 2.1035 and 1 gives 3.5.
constexpr double qWithoutResonance = 0.707;
constexpr double qPerResonance = 2.793;

// Changes the display in place, as it is itself an options object. Handles move vertically with
// resonance, which is why the gain readout and labels are off.
void configure (XLVEQOptions& options)
{
    options.showBackground = false;
    options.backgroundTopColour = options.backgroundBottomColour = juce::Colours::transparentWhite;
    options.fontScale = 2.0f;

    options.showGrid = options.showZeroLine = options.showGainLabels = false;
    options.gainLabelsOnRight = options.unitsInLabels = true;
    options.labelColour = juce::Colours::white;
    options.gridFrequencies = { 30.0f, 100.0f, 300.0f, 1000.0f, 3000.0f, 10000.0f };
    options.gridGains = { 20.0f, 15.0f, 10.0f, 5.0f, -5.0f, -10.0f, -15.0f, -20.0f };

    options.showFills = false;
    options.fillColour = juce::Colours::transparentWhite;

    options.showBands = true;
    options.bandsOnlyOnHover = options.showAllBandCurves = options.showBandNumbers = false;
    options.selectionMarkerColour = palette::filterSelection;
    options.showFrequencyReadout = true;
    options.showGainReadout = false;

    options.yControlsQ = true;
    options.showQControls = false;
    options.holdFrequencyModifier = juce::ModifierKeys::shiftModifier;
    options.holdGainModifier = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier;
    options.clickModifier = juce::ModifierKeys::ctrlModifier;
}
} // namespace

void DrovanelComponent::setupFilterDisplay()
{
    configure (filterDisplay);
    filterDisplay.onFrequencyChange = [this] (int band, float hz) { onFilterFrequencyChanged (band, hz); };
    filterDisplay.onQChange = [this] (int band, float value, bool relative)
    { onFilterResonanceChanged (band, value, relative); };

    // Gives both bands a curve before the display is made visible, so it doesn't first appear
    // empty.
    updateFilterCurves();
    eqContainer.addAndMakeVisible (filterDisplay);
    filterDisplay.updateAllBands();

    // Set before the timers start, so that a refresh finds its callback.
    eqContainer.onRefresh = [this] { updateFilterCurves(); };
    eqContainer.startTimer (EQContainer::repaintTimer, EQContainer::repaintPeriodMs);
    eqContainer.startTimer (EQContainer::refreshTimer, EQContainer::refreshPeriodMs);
    addAndMakeVisible (eqContainer);
}

void DrovanelComponent::updateFilterCurves()
{
    const auto colour = bypassed ? palette::grey : palette::lightPurple;

    showFilter (DrovanelEQComponent::highPassBand,
                { processor.highPassFrequencyDisplay, processor.highPassResonanceDisplay, colour });
    showFilter (DrovanelEQComponent::lowPassBand,
                { processor.lowPassFrequencyDisplay, processor.lowPassResonanceDisplay, colour });
}

void DrovanelComponent::showFilter (int band, const FilterSetting& filter)
{
    // Stores the new setting and compares the old one with it in one step. A fresh entry has
    // cutoff 0, so the first real cutoff differs and is drawn.
    if (std::exchange (shownFilters[(size_t) band], filter) == filter)
        return;

    using Coefficients = XLVEQComponent::Coefficients;

    // The curve is computed at a fixed reference rate, so its shape doesn't depend on the rate the
    // host runs at.
    constexpr auto sampleRate = XLVEQComponent::referenceSampleRate;
    const auto isHighPass = band == DrovanelEQComponent::highPassBand;
    const auto q = qWithoutResonance + qPerResonance * filter.resonance;
    const auto coefficients = isHighPass ? Coefficients::makeHighPass (sampleRate, filter.cutoffHz, q)
                                         : Coefficients::makeLowPass (sampleRate, filter.cutoffHz, q);

    XLVEQComponent::BandSettings bandSettings;
    bandSettings.type = isHighPass ? XLVEQComponent::highPass : XLVEQComponent::lowPass;
    bandSettings.frequency = filter.cutoffHz;
    bandSettings.q = filter.resonance; // The handle's height shows the resonance, not the Q.

    filterDisplay.setBandCurve (band, bandSettings, filter.colour, coefficients, nullptr);
}

// A band number that is neither of the two is ignored.
void DrovanelComponent::onFilterFrequencyChanged (int band, float hz)
{
    if (band == DrovanelEQComponent::highPassBand)
        writeParameter (parameters, ParameterIds::highPass, hz);
    else if (band == DrovanelEQComponent::lowPassBand)
        writeParameter (parameters, ParameterIds::lowPass, hz);
}

void DrovanelComponent::onFilterResonanceChanged (int band, float value, bool relative)
{
    const auto isHighPass = band == DrovanelEQComponent::highPassBand;
    auto& resonance =
        *parameters.getParameter (isHighPass ? ParameterIds::highPassResonance : ParameterIds::lowPassResonance);
    // A relative value is a step on the 0 to 1 scale and is added to the current position; an
    // absolute one is in the parameter's own units and has to be converted.
    const auto normalised = relative ? resonance.getValue() + value : resonance.convertTo0to1 (value);

    // Steps can run past the ends: 0.9 plus 0.25 would be 1.15 and becomes 1. The host is told of
    // the change.
    resonance.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalised));
}

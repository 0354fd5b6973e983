/*
 * Places and feeds the controls that accompany a band: the pair of Q sliders beside its handle,
 * and the optional band editor centred on it. The Q sliders follow `draggedBand`, while the editor
 * follows the active band, which may be the hovered one. setUpQControls must run before
 * layoutQControls, which tells left from right by the `mirrored` flag set there.
 */
#include "gui/framework/equaliser/XLVEQComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
// The Q controls' geometry, as fractions of the component's width.
constexpr float qControlWidth = 0.05f;
// At a width of 1000 each control is 50 by 10 pixels.
constexpr float qControlHeight = 0.01f;
constexpr float qControlRise = 0.003f;
constexpr float qControlLeftGap = 0.0075f;
constexpr float qControlRightGap = 0.0085f;
} // namespace

void XLVEQComponent::setUpQControls()
{
    qControls.back().mirrored = true;
    qControls.back().slider.inverted = true;

    for (auto& control : qControls)
    {
        control.onChange = [this, &control]
        {
            // The band is looked up when the slider moves, so one callback serves whichever band
            // was pressed last.
            if (auto* band = findBand (draggedBand); band != nullptr && onQChange != nullptr)
            {
                // Stored before it is reported, so that the next layoutQControls does not pull the
                // slider back to the old value.
                band->q = (float) control.slider.getValue();
                onQChange (band->index, band->q, false);
            }
        };

        addAndMakeVisible (control);
    }
}

void XLVEQComponent::layoutQControls()
{
    const auto* band = findBand (draggedBand);

    for (auto& control : qControls)
        control.setVisible (showQControls && mouseOver && band != nullptr && band->enabled && ! band->isPassType());

    // The loop above has already hidden the controls, and there is no handle to place them by.
    if (band == nullptr)
        return;

    const auto width = (float) getWidth();
    const auto handleX = frequencyToX (band->frequency);
    const auto y = (int) (gainToY (band->gain) - width * qControlRise);

    for (auto& control : qControls)
    {
        // At a width of 1000 the left control spans 57.5 to 7.5 pixels before the handle, and the
        // right one starts 8.5 after it.
        const auto x = control.mirrored ? handleX + width * qControlRightGap
                                        : handleX - width * qControlWidth - width * qControlLeftGap;
        control.setBounds ((int) x, y, (int) (width * qControlWidth), (int) (width * qControlHeight));

        // The slider snaps the value to its interval. Reported back, that would overwrite the owner's own.
        control.slider.setValue (band->q, juce::dontSendNotification);
        control.active = band->active;
        control.colour = band->colour;
        control.repaint();
    }
}

void XLVEQComponent::updateBandEditor()
{
    if (bandEditor == nullptr)
        return;

    // During the secondary-gain gesture the editor stays with the band it already shows, even if
    // another becomes active.
    const auto* band = findBand (secondaryGainMode ? bandEditor->bandIndex : getActiveBand());

    if (! bandEditorEnabled || band == nullptr)
    {
        bandEditor->setVisible (false);
        return;
    }

    syncBandEditor (*band);

    const auto x = (int) std::floor (frequencyToX (band->frequency) - (float) bandEditor->getWidth() / 2.0f);
    const auto y = (int) std::floor (gainToY (band->gain) - (float) bandEditor->getHeight() / 2.0f);
    // Keeps the editor within the width: at 1000 pixels, an editor 200 wide has its left edge
    // between 0 and 800.
    bandEditor->setTopLeftPosition (x < 0 ? 0 : std::min (x, getWidth() - bandEditor->getWidth()), y);

    // mouseDown notifies as well, so one press can report the same band twice and listeners must
    // accept repeats.
    notifyActiveBand();
    bandEditor->setVisible (true);
}

void XLVEQComponent::syncBandEditor (const Band& band)
{
    // updateBandEditor reads this index back while the secondary gain is being dragged.
    bandEditor->bandIndex = band.index;
    bandEditor->setActive (band.active);
    bandEditor->setAltMode (band.altMode);
    bandEditor->setQ (band.q);
    bandEditor->setType (band.type);
    bandEditor->setBadge (band.badge);
    bandEditor->setFrequency (band.frequency);
    bandEditor->setGain (band.gain);
    bandEditor->setUserValue (band.userValue);
    bandEditor->setExtra (band.extra);
}

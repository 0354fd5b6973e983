#pragma once

#include "gui/framework/equaliser/QComponent.h"
#include "gui/framework/equaliser/XLVEQBandEditor.h"
#include "gui/framework/equaliser/XLVEQOptions.h"

#include <juce_dsp/juce_dsp.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/** An equaliser display: the response of a few filter bands over a logarithmic frequency axis, with handles to drag.

    It touches neither audio nor parameters. Gestures go out through the callbacks, and the owner answers with
    `setBandCurve`. Its own timer keeps the curves current, but repainting is left to the owner. Message thread only.
*/
class XLVEQComponent : public juce::Component, public juce::Timer, public XLVEQOptions
{
public:
    using Coefficients = juce::dsp::IIR::Coefficients<double>;

    enum BandType
    {
        highPass,
        lowShelf,
        peak,
        highShelf,
        lowPass
    };

    /** Small arcs around a handle, whose meaning is the owner's. */
    enum Badge
    {
        noBadge,
        leftBadge,
        rightBadge,
        aboveAndBelowBadge,
        leftAndRightBadge
    };

    static constexpr int noBand = -1;

    /** The rate that the coefficients given to `setBandCurve` must be designed for. */
    static constexpr double referenceSampleRate = 96000.0;

    /** The ends of the frequency axis, in Hz. */
    static constexpr float minFrequency = 10.0f, maxFrequency = 30000.0f;

    struct BandSettings
    {
        /** For the owner's own bookkeeping. */
        int id = -1;
        float frequency = 60.0f;

        /** Linear. */
        float gain = 1.0f;
        float q = 0.707f;

        /** Handed on to the band editor. */
        int userValue = 0;

        /** Takes part in the summed response. */
        bool active = true;

        /** Exists at all: a disabled band is a free slot for `createBandAt`. */
        bool enabled = true;
        int type = peak;
        int badge = noBadge;

        /** The second section is left out of the sum, and is drawn as the band's own curve. */
        bool altMode = false;
    };

    struct Band : BandSettings
    {
        /** A high- or low-pass, which has no gain. */
        bool isPassType() const noexcept { return type == highPass || type == lowPass; }

        int index = 0;
        juce::Colour colour { 0xff96b8db };
        std::int32_t extra = 0;

        /** Where a group drag has taken the band, which may be ahead of the owner's answer. */
        float anchorFrequency = frequency;

        Coefficients::Ptr sectionA, sectionB;
        std::vector<double> magnitudeA, magnitudeB, magnitude;
        juce::Path curvePath, fillPath;
    };

    /** Names the bands that `createBandAt` must leave alone. */
    struct ExcludedBandsSource
    {
        virtual ~ExcludedBandsSource() = default;
        virtual juce::Array<int> getExcludedBands() const = 0;
    };

    /** The gain axis spans `gainRangeDb` either side of 0 dB. */
    XLVEQComponent (juce::NormalisableRange<float> rangeOfQ, float gainRangeDb, float pointsPerOctave);
    ~XLVEQComponent() override;

    //==============================================================================
    /** Says what a band is. `sectionB` may be null; without `sectionA` the band keeps its response. The curves follow
       at the next timer tick or `updateAllBands`.
    */
    void setBandCurve (int band, BandSettings, juce::Colour, Coefficients::Ptr sectionA, Coefficients::Ptr sectionB);

    /** `setBandCurve` with the settings one by one. */
    void updateBand (int band, float frequencyHz, float linearGain, float q, int userValue, bool active, bool enabled,
                     int type, int badge, bool altMode, juce::Colour, Coefficients::Ptr sectionA,
                     Coefficients::Ptr sectionB);

    /** Recomputes the summed response and every path. */
    void updateAllBands();

    /** Enables the first free band there and reports its settings through the callbacks. Returns it, or `noBand`. */
    int createBandAt (juce::Point<float> position, bool altMode);

    /** Calls `onActiveBandChange` with the band that is current. */
    void notifyActiveBand();

    //==============================================================================
    float frequencyToX (float frequencyHz) const;
    float xToFrequency (float x) const;
    float gainToY (float linearGain) const;
    float yToGain (float y) const;

    /** The Q range runs from the plot's middle line to its top. */
    float qToY (float q) const;
    float yToQ (float y) const;

    juce::Point<float> getHandlePosition (int band) const;
    juce::Point<float> getMousePosition() const;

    /** The type that suits a new band at this frequency. */
    static int getFrequencyZone (float frequencyHz);

    //==============================================================================
    std::function<void (int band, bool enabled)> onBandEnabledChange;
    std::function<void (int band, float frequencyHz)> onFrequencyChange;
    std::function<void (int band, float linearGain)> onGainChange;
    std::function<void (int band, int type)> onTypeChange;
    std::function<void (int band, int badge)> onBadgeChange;
    std::function<void (int band, std::int32_t extra)> onExtraChange;

    /** A relative value is a step of the mouse wheel, to be added to the band's Q. */
    std::function<void (int band, float q, bool relative)> onQChange;
    std::function<void (int band, bool altMode)> onAltModeChange;
    std::function<void (int band, bool active)> onActiveChange;
    std::function<void (int band)> onBandClick;
    std::function<void (int band)> onBandDoubleClick;
    std::function<void (int band, float linearGain)> onSecondaryGainChange;

    /** Called on release, and also for each drag step and modifier change outside the secondary-gain gesture. */
    std::function<void()> onDragEnd;

    /** The pointer's x, or -1 when it leaves. */
    std::function<void (float x)> onHoverPosition;

    /** The band may be `noBand`. */
    std::function<void (int band)> onActiveBandChange;

    /** Linear; lifts the summed response. */
    float outputGain = 1.0f;

    /** Both are optional, and neither is owned. */
    SafePointer<XLVEQBandEditor> bandEditor;
    const ExcludedBandsSource* excludedBandsSource = nullptr;

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

protected:
    virtual void drawSelectionMarker (juce::Graphics&, float x, float y, int band);
    virtual void drawBandHandle (juce::Graphics&, float x, float y, int band);
    virtual void drawResponseCurve (juce::Graphics&);

    /** A stroke with curved joints and rounded ends. */
    static juce::PathStrokeType roundStroke (float thickness);

    const Band& getBand (int band) const { return bands[(std::size_t) band]; }
    const juce::Path& getResponseCurve() const noexcept { return curvePath; }

    /** Empty while the read-out is hidden. */
    juce::String getFrequencyReadout() const;
    juce::Rectangle<int> getFrequencyReadoutArea() const;

private:
    static constexpr int numBands = 2;

    /** Drags keep to the audible range, which is narrower than the axis. */
    static constexpr float minDragFrequency = 20.0f, maxDragFrequency = 20000.0f;

    // XLVEQComponent.cpp
    Band* findBand (int band);
    void computeSummedResponse();
    void updateCurvePaths();
    void buildCurvePath (juce::Path&, const std::vector<double>& magnitudes) const;
    int getActiveBand() const noexcept { return notifyHovered ? hoveredBand : draggedBand; }
    bool isHandleHeld() const noexcept { return mouseIsDown && draggedBand != noBand; }

    // XLVEQComponentMouse.cpp
    void updateBandUnderMouse (juce::Point<float> position);
    void updateHoveredBand (juce::Point<float> position);
    void dragEmptySpace (const juce::MouseEvent&);
    void dragBands (const juce::MouseEvent&);
    void updateBandEdges (const Band&);
    void updateSecondaryGainMode (juce::ModifierKeys, float y);
    void selectBandsInRectangle();

    // XLVEQComponentControls.cpp
    void setUpQControls();
    void layoutQControls();
    void updateBandEditor();
    void syncBandEditor (const Band&);

    // XLVEQComponentPainting.cpp
    void paintDisplay (juce::Graphics&);
    void drawFrequencyGrid (juce::Graphics&) const;
    void drawZeroLine (juce::Graphics&) const;
    void drawGainGrid (juce::Graphics&) const;
    void drawReadouts (juce::Graphics&) const;
    void drawSecondaryMarker (juce::Graphics&) const;
    bool isGainReadoutShowing() const;
    juce::Rectangle<int> getGainReadoutArea() const;

    // XLVEQComponentBandPainting.cpp
    void drawBands (juce::Graphics&);
    void drawIdleOutlines (juce::Graphics&) const;
    void drawCurvePoint (juce::Graphics&) const;
    void drawSelectedBandFill (juce::Graphics&, const Band&) const;
    void drawHoveredBandFill (juce::Graphics&, const Band&) const;
    void drawBandCurve (juce::Graphics&, const Band&) const;
    void drawBandBadge (juce::Graphics&, juce::Point<float> handle, const Band&) const;
    juce::Path createBandTypeIcon() const;
    juce::Path rounded (const juce::Path&, float cornerRadius) const;

    const juce::NormalisableRange<float> qRange;
    const float gainRange;
    const std::vector<double> frequencies;

    std::array<Band, numBands> bands;
    std::vector<double> summedMagnitude;
    juce::Rectangle<int> displayArea, plotArea;
    juce::Path curvePath, fillPath;

    /** Where each of `frequencies` lies at the current size. */
    std::vector<float> pointXs;

    bool mouseOver = true, mouseIsDown = false;

    /** The band that the last press hit. It outlasts the release. */
    int draggedBand = noBand;
    int hoveredBand = noBand;
    float hoverFade = 0.0f;
    juce::Point<float> lastMousePosition;

    bool secondaryGainMode = false;
    float bandEdgeLow = minDragFrequency, bandEdgeHigh = minDragFrequency;

    juce::Array<int> selectedBands;
    bool selecting = false;
    juce::Point<float> selectionStart, selectionEnd;

    bool onCurve = false, createdInDrag = false;

    /** The origin while there is none. */
    juce::Point<float> curvePoint;

    /** Left and right of the dragged band's handle. */
    std::array<XLV::QComponent, 2> qControls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVEQComponent)
};

#pragma once

#include <juce_graphics/juce_graphics.h>

/** How an XLVEQComponent looks and behaves. Its owner sets these after construction; a change shows at the next
 * repaint. */
struct XLVEQOptions
{
    //==============================================================================
    bool showBackground = true;
    juce::Colour backgroundTopColour { 0x821c324a };
    juce::Colour backgroundBottomColour { 0x4617293c };

    /** Scales the fonts, the handles and the selection marker. */
    float fontScale = 1.0f;

    /** Rounds the corners of curves and fills. */
    bool roundedPaths = true;

    /** Outlines the component in red. */
    bool debugOutline = false;

    //==============================================================================
    bool showGrid = true;
    bool showZeroLine = true;
    bool showGainLines = true;
    bool showGainLabels = true;
    bool labelLastGain = true;
    bool gainLabelsOnRight = false;

    /** "300 Hz" and "3 kHz" in place of "300" and "3k". */
    bool unitsInLabels = false;
    juce::Colour labelColour { 0xffffffff };

    /** In Hz. */
    juce::Array<float> gridFrequencies;

    /** The grid frequencies that get a label: all of them while this is empty. */
    juce::Array<float> labelledFrequencies;

    /** In dB. */
    juce::Array<float> gridGains;

    //==============================================================================
    bool showResponseCurve = true;
    juce::Colour curveColour { 0xff2e96ff };

    /** Fills the summed response's area with `fillColour`, and a selected or hovered band's with its own. */
    bool showFills = true;
    juce::Colour fillColour { 0x33ffff00 };
    bool gradientSelectedFill = false;

    //==============================================================================
    bool showBands = true;
    bool showAllBandCurves = false;
    bool bandsOnlyOnHover = true;

    /** Unless 0, the bands in alt mode keep their faint curves while the bands are hidden for want of hover. */
    float idleOutlines = 1.0f;

    /** Also governs the badges and the selection marker. */
    bool showHandles = true;
    bool showBandNumbers = true;
    bool showBadges = false;

    /** Gives the handles' outer discs `handleColour` in place of the band's. */
    bool useHandleColour = false;
    juce::Colour handleColour { 0xffffffff };
    juce::Colour selectionMarkerColour { 0xccffffff };

    //==============================================================================
    bool showFrequencyReadout = false;
    bool showNoteName = false;
    bool showGainReadout = false;

    /** From the display's bottom to the top of the frequency read-out, in pixels. */
    float readoutOffset = -20.0f;

    /** Marks the dragged band's edges while the secondary-gain modifier is held. */
    bool showSecondaryMarker = false;
    float secondaryMarkerAlpha = 0.4f;

    //==============================================================================
    /** A handle's height, and a vertical drag, stand for Q in place of gain. */
    bool yControlsQ = false;
    bool showQControls = true;
    bool bandEditorEnabled = false;

    /** The band editor and `onActiveBandChange` follow the hovered band in place of the dragged one. */
    bool notifyHovered = false;

    /** How near the pointer must be to a handle, in pixels along each axis, to hover it. */
    int hoverRadius = 100;
    bool doubleClickTogglesActive = false;

    /** A drag on empty space selects the handles in a rectangle, which then move together. */
    bool selectionEnabled = false;

    //==============================================================================
    /** A drag from the curve, or a double click on empty space, creates a band. */
    bool freeBandMode = false;
    juce::Colour curvePointColour { 0x96f9c80e };
    bool showCreateIcon = true;
    bool createPeaksOnly = false;
    bool altCreatesAltMode = false;

    /** The Q reported for a new peak band. */
    float defaultQ = 0.707f;

    //==============================================================================
    /** Each is a set of juce::ModifierKeys flags that must be held exactly, or 0 to switch the gesture off. */
    int secondaryGainModifier = 0;
    int toggleActiveModifier = 0;
    int clickModifier = 0;
    int holdFrequencyModifier = 0;
    int holdGainModifier = 0;
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

/** A panel of the owner's making that an XLVEQComponent keeps over the current band and feeds with its settings.
    The owner gives it its size and adds it to the display. Message thread only.
*/
class XLVEQBandEditor : public juce::Component
{
public:
    virtual void setActive (bool active) = 0;
    virtual void setAltMode (bool altMode) = 0;
    virtual void setQ (float q) = 0;
    virtual void setType (int type) = 0;
    virtual void setBadge (int badge) = 0;
    virtual void setFrequency (float frequencyHz) = 0;
    virtual void setGain (float linearGain) = 0;
    virtual void setUserValue (int userValue) = 0;
    virtual void setExtra (std::int32_t extra) = 0;

    /** The band that the setters speak of, stored before they are called. */
    int bandIndex = -1;
};

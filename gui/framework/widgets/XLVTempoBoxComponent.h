#pragma once

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/InvisibleSlider.h"
#include "gui/framework/widgets/XLVComponentBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace juce
{
/** A picture and a tempo read-out, which the user drags, or double-clicks to type in. Message thread only. */
class XLVTempoBoxComponent : public XLVComponentBase, public SettableTooltipClient
{
public:
    class TempoListener
    {
    public:
        virtual ~TempoListener() = default;

        virtual void tempoChanged (float bpm) = 0;
    };

    XLVTempoBoxComponent();

    void mouseDoubleClick (const MouseEvent&) override;
    void resized() override;

    /** Both hear of every change, the listener first. */
    TempoListener* tempoListener = nullptr;
    std::function<void (float bpm)> onTempoChanged;

    ImageComponent image;

private:
    void tempoChanged();

    XLVLookAndFeel sliderLookAndFeel { {}, 0 };
    InvisibleSlider slider;
    Label label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVTempoBoxComponent)
};
} // namespace juce

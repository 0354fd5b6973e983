#pragma once

#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/InvisibleSlider.h"
#include "gui/framework/widgets/XLVComponentBase.h"
#include "gui/product/ParameterRelay.h"
#include "gui/product/looks/Typefaces.h"
#include "gui/product/sequencer/seqpos.h"

#include <array>

/** The loop as a bar of three segments (base delay, step 1, step 2), with a playhead and a handle on each boundary.
    Only `parameterChanged` may be called off the message thread.
*/
class DrovanelLegacySequencerComponent : public juce::XLVComponentBase,
                                         public juce::AudioProcessorValueTreeState::Listener
{
public:
    /** Measures a sideways drag. It does not follow the mouse: it moves when the boundary does. */
    class Handle : public juce::Component
    {
    public:
        explicit Handle (DrovanelLegacySequencerComponent& view);

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

        /** The distance dragged so far. Beyond 1 or -1 it asks for the next pair of lengths, and starts again. */
        float dragAccumulator = 0.0f;
        bool greyed = true;

    private:
        int lastScreenX = 0;
        const juce::Image normalImage, greyImage;
        DrovanelLegacySequencerComponent& owner;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Handle)
    };

    explicit DrovanelLegacySequencerComponent (juce::AudioProcessorValueTreeState&);

    /** Takes the phases at which step 1 and step 2 begin, of which 2^32 is one loop. Ignores an inverted pair. */
    void setBoundaries (std::uint32_t step1Start, std::uint32_t step2Start);
    void setGreyed (bool shouldBeGreyed);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void parameterChanged (const juce::String& parameterId, float value) override;

    /** Called with true at each step of a handle's drag, and with false on its release. */
    std::function<void (bool)> onHandleDragged;

    bool dragging = false;

    /** The handles' accumulators as they stood at the last drag step. */
    float handleDrag1 = 0.0f, handleDrag2 = 0.0f;

    juce::String baseText, step1Text, step2Text;
    seqpos playhead;
    Handle handle1 { *this }, handle2 { *this };

private:
    struct Segments
    {
        juce::Rectangle<int> base, step1, step2;
    };

    Segments getSegments() const;
    bool isAnyStepActive() const { return step1Active || step2Active; }

    void followStepLength (size_t segment, const juce::String& parameterId, juce::String& text);
    void recordStepSwitch (const juce::String& parameterId, float value);
    void updateStepVisibility();
    void handleDragged (bool stillDragging);

    juce::AudioProcessorValueTreeState& state;
    bool greyed = false;
    std::uint32_t boundary1 = 1u << 28, boundary2 = 1u << 29;
    Relaxed<bool> step1Active = true, step2Active = true;

    const juce::Image baseImage, step1Image, step2Image, step1GreyImage, greyImage;
    juce::SharedResourcePointer<velmoris::Typefaces> typefaces;
    const juce::Font font;

    juce::XLVLookAndFeel sliderLook { {}, 0 };
    std::array<juce::InvisibleSlider, 3> stepSliders;
    std::array<std::unique_ptr<juce::XLVSlider::SliderAttachment>, 3> attachments;
    velmoris::ParameterRelay relay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrovanelLegacySequencerComponent)
};

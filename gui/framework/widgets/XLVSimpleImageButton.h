#pragma once

#include "gui/framework/widgets/XLVImageButton.h"
#include "gui/framework/widgets/XLVParameterContextMenu.h"
#include "gui/framework/widgets/XLVParametrizable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace juce
{
/** A switch for a host parameter. Right-clicks and ctrl+alt clicks are left to menus and never toggle it.
    Message thread only.
*/
class XLVSimpleImageButton : public XLVImageButton, public XLVParametrizable
{
public:
    /** Binds a button to a parameter. Must be destroyed before the button. */
    class ButtonAttachment
    {
    public:
        ButtonAttachment (AudioProcessorValueTreeState&, const String& parameterID, XLVSimpleImageButton&);
        virtual ~ButtonAttachment() = default;

    private:
        std::unique_ptr<ButtonParameterAttachment> attachment;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonAttachment)
    };

    XLVSimpleImageButton();

    RangedAudioParameter* getParameter() override { return parameter; }
    void setParameter (RangedAudioParameter* newParameter) override { parameter = newParameter; }

    void mouseDown (const MouseEvent&) override;
    void mouseDrag (const MouseEvent&) override;
    void mouseUp (const MouseEvent&) override;

    bool contextMenuEnabled = false;
    XLVParameterContextMenu contextMenu { this };

private:
    RangedAudioParameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVSimpleImageButton)
};
} // namespace juce

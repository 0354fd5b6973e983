/*
 * Sorts the mouse events of a parameter's button: ordinary ones go on to the base class, while a
 * right press opens the parameter menu if that is enabled.
 */
#include "gui/framework/widgets/XLVSimpleImageButton.h"

namespace juce
{
namespace
{
bool isCtrlAltDown (const MouseEvent& e)
{
    return e.mods.isCtrlDown() && e.mods.isAltDown();
}

bool operatesButton (const MouseEvent& e)
{
    return ! isCtrlAltDown (e) && ! e.mods.isRightButtonDown();
}
} // namespace

XLVSimpleImageButton::ButtonAttachment::ButtonAttachment (AudioProcessorValueTreeState& state,
                                                          const String& parameterID, XLVSimpleImageButton& button)
{
    auto* boundParameter = state.getParameter (parameterID);

    // An unknown ID gives null. No attachment is made then, and the button's parameter is cleared
    // as well.
    if (boundParameter != nullptr)
        attachment = std::make_unique<ButtonParameterAttachment> (*boundParameter, button, state.undoManager);

    button.setParameter (boundParameter);
}

XLVSimpleImageButton::XLVSimpleImageButton()
{
    setWantsKeyboardFocus (false);
}

void XLVSimpleImageButton::mouseDown (const MouseEvent& e)
{
    // A right press with ctrl+alt held fails both tests, so it neither presses the button nor
    // opens the menu.
    if (operatesButton (e))
        XLVImageButton::mouseDown (e);
    else if (contextMenuEnabled && ! isCtrlAltDown (e))
        contextMenu.show (getScreenBounds(), getParameter());
}

void XLVSimpleImageButton::mouseDrag (const MouseEvent& e)
{
    if (operatesButton (e))
        XLVImageButton::mouseDrag (e);
}

void XLVSimpleImageButton::mouseUp (const MouseEvent& e)
{
    if (operatesButton (e))
        XLVImageButton::mouseUp (e);
}
} // namespace juce

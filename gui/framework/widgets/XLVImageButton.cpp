/*
 * Ties an image button to two kinds of bubble. Moving the mouse over it offers the hint and then
 * the value bubble, a click refreshes the bubble's text, and leaving dismisses it. The text is
 * chosen from the toggle state at each refresh, in one place.
 */
#include "gui/framework/widgets/XLVImageButton.h"

namespace juce
{
void XLVImageButton::setButtonImages (const Image& normal, const Image& over, const Image& down,
                                      bool rescaleImagesWhenButtonSizeChanges)
{
    constexpr auto opaque = 1.0f;
    const Colour noOverlay;

    setImages (true, rescaleImagesWhenButtonSizeChanges, true, normal, opaque, noOverlay, over, opaque, noOverlay, down,
               opaque, noOverlay);

    imageWidth = normal.getWidth();
    imageHeight = normal.getHeight();
}

void XLVImageButton::setButtonImagesAndShow (Component* parent, const Image& normal, const Image& over,
                                             const Image& down, bool rescaleImagesWhenButtonSizeChanges)
{
    setButtonImages (normal, over, down, rescaleImagesWhenButtonSizeChanges);
    parent->addAndMakeVisible (this);
}

void XLVImageButton::showPopupDisplay()
{
    // Keeps a bubble that is already up, rather than making another at a repeated call.
    if (getPopupDisplay() != nullptr)
        return;

    auto& bubble = createPopupDisplay (*this, Font());
    // The bubble must exist by now, as `updatePopup` looks it up, and it gets its text and place
    // before it becomes visible.
    showStateInPopup();
    bubble.setVisible (true);
}

void XLVImageButton::updatePopup (const String& newText)
{
    // Without a bubble this does nothing, so a click may call it at any time. An inset of 5
    // narrows a target 40 wide to 30.
    if (auto* bubble = getPopupDisplay())
        bubble->update (newText, bubble->toTargetArea (getLocalBounds()).reduced (popupInset.x, popupInset.y));
}

void XLVImageButton::showStateInPopup()
{
    updatePopup (getToggleState() ? popupOnText : popupOffText);
}

void XLVImageButton::mouseMove (const MouseEvent&)
{
    if (helpManager != nullptr && hintEnabled && getHint().isNotEmpty())
        helpManager->showHelp (this, getHint());

    showPopupDisplayOnHover();
}

void XLVImageButton::mouseExit (const MouseEvent& e)
{
    ImageButton::mouseExit (e);

    if (popupEnabled)
        dismissPopupDisplay();
}

bool XLVImageButton::hitTest (int x, int y)
{
    // The custom area replaces the image button's own test, which can let clicks through
    // transparent pixels.
    return customHitArea ? isInsideHitArea (*this, x, y) : ImageButton::hitTest (x, y);
}

void XLVImageButton::clicked()
{
    // JUCE flips the toggle state before it calls this, so the text names the new state.
    showStateInPopup();
}
} // namespace juce

#pragma once

#include "gui/framework/bubbles/ContextualHelpManager.h"
#include "gui/framework/bubbles/SettableHintClient.h"
#include "gui/framework/bubbles/ValueBubbleHost.h"
#include "gui/framework/widgets/InsetHitArea.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
/** An image button with a hint for the help bubble, and a value bubble that names its on or off state.
    Message thread only.
*/
class XLVImageButton : public ImageButton,
                       public XLV::SettableHintClient,
                       public XLV::ValueBubbleHost,
                       public XLV::InsetHitArea
{
public:
    XLVImageButton() = default;

    /** Also gives the button the size of the normal image. */
    void setButtonImages (const Image& normal, const Image& over, const Image& down,
                          bool rescaleImagesWhenButtonSizeChanges);

    void setButtonImagesAndShow (Component* parent, const Image& normal, const Image& over, const Image& down,
                                 bool rescaleImagesWhenButtonSizeChanges);

    void showPopupDisplay() override;
    void updatePopup (const String& newText);

    void mouseMove (const MouseEvent&) override;
    void mouseExit (const MouseEvent&) override;
    bool hitTest (int x, int y) override;

    /** The size of the normal image. */
    int imageWidth = 0;
    int imageHeight = 0;

    /** The bubble points at the button's bounds less this on each side. */
    Point<int> popupInset;
    String popupOffText;
    String popupOnText;

    bool hintEnabled = true;
    ContextualHelpManager* helpManager = nullptr;

protected:
    using ImageButton::clicked;
    void clicked() override;

private:
    void showStateInPopup();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVImageButton)
};
} // namespace juce

#pragma once

#include "gui/framework/looks/PopupMenuLookAndFeel.h"
#include "gui/framework/widgets/XLVArrowButton.h"
#include "gui/framework/widgets/XLVComponentBase.h"

namespace juce
{
/** An editable name between two arrows. It knows nothing of presets, and hands every action to its owner's callbacks.
    Message thread only.
*/
class PresetSelectionComponent : public XLVComponentBase, private Button::Listener, private Label::Listener
{
public:
    static inline const Colour fieldOutlineColour { 0xff969696 };

    PresetSelectionComponent();

    void setPresetName (const String& name);

    void resized() override;
    void mouseDown (const MouseEvent& event) override;

    std::function<void()> onPreviousClicked, onNextClicked;
    std::function<void (const MouseEvent&)> onLabelMouseDown;

    /** Called whenever the name's editor closes, with the old name if the edit was abandoned. */
    std::function<void (String)> onNameEntered;

    XLV::PopupMenuLookAndFeel arrowLookAndFeel;
    Label nameLabel;
    std::unique_ptr<XLVArrowButton> previousButton, nextButton;

private:
    std::unique_ptr<XLVArrowButton> addArrow (const String& name, bool pointsRight, int x);
    void addNameLabel();

    void buttonClicked (Button* button) override;
    void labelTextChanged (Label*) override {}
    void editorHidden (Label*, TextEditor& editor) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelectionComponent)
};
} // namespace juce

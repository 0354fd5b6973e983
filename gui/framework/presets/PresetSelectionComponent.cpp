/*
 * Places an editable label between two arrow buttons and turns clicks, presses on the label and
 * closed edits into calls of the owner's callbacks. The constructor gives the children fixed
 * bounds, which resized replaces with shares of the real width. An arrow click changes nothing
 * here by itself: a new name appears only once setPresetName is called.
 */
#include "gui/framework/presets/PresetSelectionComponent.h"

namespace juce
{
namespace
{
// These hold until the strip is first given a size.
constexpr int initialArrowWidth = 40;
constexpr int initialNameWidth = 390;
constexpr int initialHeight = 56;
constexpr float initialFontHeight = 32.0f;

constexpr float arrowShareOfWidth = 0.1f;
constexpr float widthPerFontHeight = 15.0f;
constexpr int columnGap = 1;
} // namespace

PresetSelectionComponent::PresetSelectionComponent()
{
    previousButton = addArrow ("previous", false, 0);
    addNameLabel();
    // Needs the label's bounds, so it comes after addNameLabel: the arrow starts at 40 + 390 =
    // 430.
    nextButton = addArrow ("next", true, nameLabel.getRight());
}

std::unique_ptr<XLVArrowButton> PresetSelectionComponent::addArrow (const String& name, bool pointsRight, int x)
{
    auto arrow = std::make_unique<XLVArrowButton> (name, pointsRight, Colours::white, XLVArrowButton::chevron);
    arrow->setBounds (x, 0, initialArrowWidth, initialHeight);
    arrow->setLookAndFeel (&arrowLookAndFeel);
    arrow->setConnectedEdges (pointsRight ? Button::ConnectedOnLeft : Button::ConnectedOnRight);
    arrow->addListener (this);
    addAndMakeVisible (*arrow);
    return arrow;
}

void PresetSelectionComponent::addNameLabel()
{
    nameLabel.setFont (Font (initialFontHeight));
    nameLabel.setBounds (initialArrowWidth, 0, initialNameWidth, initialHeight);
    nameLabel.setText ("Default", dontSendNotification);
    // A double click opens the editor, a single click does not, and losing the focus discards the
    // edit.
    nameLabel.setEditable (false, true, true);
    nameLabel.setJustificationType (Justification::centred);
    nameLabel.setColour (Label::backgroundColourId, getLookAndFeel().findColour (ResizableWindow::backgroundColourId));
    nameLabel.setColour (Label::outlineColourId, fieldOutlineColour);
    nameLabel.addListener (this);
    nameLabel.addMouseListener (this, true);
    addAndMakeVisible (nameLabel);
}

void PresetSelectionComponent::setPresetName (const String& name)
{
    nameLabel.setText (name, sendNotification);
    nameLabel.setTooltip (name);
}

void PresetSelectionComponent::resized()
{
    const auto width = (float) getWidth();
    // Rounds down, and the label takes what is left. At width 475 each arrow gets 47, the label
    // 475 - 94 - 2 = 379, and the font height is about 31.7.
    const auto arrowWidth = (int) (width * arrowShareOfWidth);

    auto area = getLocalBounds();
    previousButton->setBounds (area.removeFromLeft (arrowWidth));
    nextButton->setBounds (area.removeFromRight (arrowWidth));
    nameLabel.setBounds (area.reduced (columnGap, 0));
    nameLabel.setFont (nameLabel.getFont().withHeight (width / widthPerFontHeight));
}

void PresetSelectionComponent::mouseDown (const MouseEvent& event)
{
    // The listener also covers the label's children, so presses inside its open text editor arrive
    // here too and must not count as presses on the name.
    if (event.eventComponent == &nameLabel)
        NullCheckedInvocation::invoke (onLabelMouseDown, event);
}

void PresetSelectionComponent::buttonClicked (Button* button)
{
    NullCheckedInvocation::invoke (button == previousButton.get() ? onPreviousClicked : onNextClicked);
}

void PresetSelectionComponent::editorHidden (Label*, TextEditor& editor)
{
    if (onNameEntered == nullptr)
        return;

    // Runs before the editor's text is replaced, so a name that the callback sets is the one kept.
    onNameEntered (editor.getText());

    // The label may yet copy the editor's text over the name that the owner has just chosen.
    editor.setText (nameLabel.getText(), false);
}
} // namespace juce

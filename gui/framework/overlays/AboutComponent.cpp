/*
 * Shows the product's details over a dark backdrop and offers its manual. `setManualFile` works
 * out the path and shows the button if the file is there; until then the button stays hidden. Text
 * and button are placed by the content height, which is the overlay's height times `contentScale`.
 */
#include "gui/framework/overlays/AboutComponent.h"

#include "gui/framework/overlays/OverlayStyle.h"
#include "gui/framework/system/SystemOpener.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/SpecialFolders.h"

namespace juce
{
AboutComponent::AboutComponent (String company, String product, String version, String build)
    : companyName (std::move (company)),
      productName (std::move (product)),
      versionText (std::move (version)),
      buildText (std::move (build))
{
    XLV::OverlayStyle::styleButton (openManualButton);
    openManualButton.addListener (this);
    addChildComponent (openManualButton);
}

void AboutComponent::setManualFile (const String& product, const String& subfolder1, const String& subfolder2)
{
    // One sub-folder without the other is ignored, and the product's name is used.
    const auto hasSubfolders = subfolder1.isNotEmpty() && subfolder2.isNotEmpty();
    auto folder = XLV::SpecialFolders::getProductFolder (XLV::SpecialFolders::Location::programFiles, companyName,
                                                         hasSubfolders ? subfolder1 : product);
    if (hasSubfolders)
        folder = XLV::getChildNamed (folder, subfolder2);

    manualFile = XLV::getChildNamed (folder, product + " Manual.pdf");
    openManualButton.setVisible (manualFile.existsAsFile());
}

void AboutComponent::openManual()
{
    // Checked again because the file can disappear after the button was shown, and callers may
    // come here without the button.
    if (manualFile.existsAsFile())
        XLV::SystemOpener::openDocument (manualFile);
    else
        modalRunner.showMessage (MessageBoxIconType::WarningIcon, "Warning", "Help file does not exist!");
}

void AboutComponent::paint (Graphics& g)
{
    const auto height = getContentHeight();
    XLV::OverlayStyle::paintBackdrop (g, height);

    const String lines[] = { productName, "Ostravine", versionText + " (" + buildText + ")",
                             wrapperTypeName + " 64-bit" };
    auto line = 0.0f;

    // `line` is raised before it is used, so the first text sits one pitch down: at height 500 the
    // tops are 65, 130, 195 and 260.
    for (const auto& text : lines)
        XLV::OverlayStyle::drawLine (g, text, height * XLV::OverlayStyle::linePitch * ++line, getWidth(), height);
}

void AboutComponent::resized()
{
    const auto height = getContentHeight();
    Point size (buttonWidth, buttonHeight);

    // Setting just one of the two turns this default off and leaves the other dimension at 0.
    if (size.isOrigin())
        size = { (float) getWidth() * XLV::OverlayStyle::buttonWidth, height * XLV::OverlayStyle::buttonHeight };

    XLV::OverlayStyle::placeButton (openManualButton, size, height);
}

void AboutComponent::mouseDown (const MouseEvent&)
{
    setVisible (false);
}

void AboutComponent::buttonClicked (Button*)
{
    openManual();
}
} // namespace juce

#pragma once

#include "gui/framework/system/ModalRunner.h"
#include "gui/framework/widgets/XLVTextButton.h"

namespace juce
{
/** The overlay that names the product and its version, and knows where the manual is. A click hides it. */
class AboutComponent : public Component, public Button::Listener
{
public:
    AboutComponent (String company, String product, String version, String build);

    /** Looks for "<product> Manual.pdf" in the company's program folder: under the two sub-folders when both are
        given, else under the product's name.
    */
    void setManualFile (const String& product, const String& subfolder1, const String& subfolder2);

    /** Opens the manual, or tells the user that it is missing. */
    void openManual();

    void paint (Graphics&) override;
    void resized() override;
    void mouseDown (const MouseEvent&) override;
    void buttonClicked (Button*) override;

    const String companyName, productName, versionText, buildText;
    String wrapperTypeName;
    File manualFile;
    XLVTextButton openManualButton { "Open Manual" };

    /** While both are 0 the button's size follows the overlay's. */
    float buttonWidth = 0.0f, buttonHeight = 0.0f;
    float contentScale = 1.0f;

private:
    float getContentHeight() const { return (float) getHeight() * contentScale; }

    XLV::ModalRunner modalRunner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutComponent)
};
} // namespace juce

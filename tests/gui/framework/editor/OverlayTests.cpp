/*
 * Checks the components that the editor lays over itself: the about page, input calibration, MIDI
 * learn and the list of MIDI mappings. The tests take a component from the fixture's editor, give
 * it a size where layout matters, and check bounds, painted pixels, text or visibility after
 * clicks and timers. Painted text is found by its bright pixels, not read. Changes that arrive
 * through the message loop are awaited with waitUntil before the next step relies on them.
 */
#include "tests/gui/framework/editor/EditorShellFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/OpenerSpy.h"

#include <gmock/gmock.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using Overlays = EditorShellFixture;

// Calls paint directly, so child components are left out. The image starts out transparent, which
// lets a test read a translucent fill such as 0xcc000000 back unchanged.
juce::Image paintAlone (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paint (g);
    return image;
}

// One pixel brighter than half is enough. Only the middle 100 columns are searched, 450 to 549 in
// an image 1000 wide, and the row top + height is no longer included.
bool hasTextIn (const juce::Image& image, int top, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = image.getWidth() / 2 - 50; x < image.getWidth() / 2 + 50; ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                return true;

    return false;
}

juce::File getProgramFolder()
{
    return XLV::SpecialFolders::get (XLV::SpecialFolders::Location::programFiles);
}

TEST_F (Overlays, AboutShowsFourLinesOverADarkenedEditorUntilClicked)
{
    auto& about = editor->aboutComponent;
    EXPECT_EQ (about.getBounds(), Bounds (1248, 616));

    about.setSize (1000, 600);
    EXPECT_EQ (about.openManualButton.getBounds(), Bounds (0, 436, 100, 42));

    const auto image = paintAlone (about);
    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xcc000000));

    // The lines start 78 pixels apart. For the first, rows 93 to 122 must hold text and rows 128
    // to 165 none; the last of these already belong to the second line, above its text.
    for (const auto top : { 78, 156, 234, 312 })
    {
        EXPECT_TRUE (hasTextIn (image, top + 15, 30)) << top;
        EXPECT_FALSE (hasTextIn (image, top + 50, 38)) << top;
    }

    about.setVisible (true);
    test::click (about);
    EXPECT_FALSE (about.isVisible());
}

TEST_F (Overlays, AboutOpensTheManualOrSaysThatItIsMissing)
{
    auto& about = editor->aboutComponent;
    const auto manual = getProgramFolder().getChildFile ("Maker/Echo/Echo Manual.pdf");
    const test::OpenerSpy spy;

    about.setManualFile ("Echo", "A", "B");
    EXPECT_EQ (about.manualFile, getProgramFolder().getChildFile ("Maker/A/B/Echo Manual.pdf"));
    EXPECT_FALSE (about.openManualButton.isVisible());

    test::DialogScript script;
    script.answerAlert ("Warning", "Help file does not exist!", "OK");
    about.openManual();
    script.finish();

    // The file has to exist before setManualFile runs again, because the call above, with a
    // missing file, left the button hidden.
    manual.create();
    about.setManualFile ("Echo", "A", "");
    about.setVisible (true);
    test::click (about.openManualButton);
    EXPECT_THAT (spy.requests, testing::ElementsAre (
                                   testing::Pair (test::OpenerSpy::Action::openDocument, manual.getFullPathName())));
}

TEST_F (Overlays, CalibrationHidesOnCancelOrOnItsTimer)
{
    auto& calibration = editor->inputCalibrationComponent;
    calibration.setSize (1000, 600);
    EXPECT_EQ (calibration.progressBar.getBounds(), Bounds (0, 249, 500, 42));
    EXPECT_TRUE (hasTextIn (paintAlone (calibration), 156, 60));

    calibration.setVisible (true);
    test::click (calibration.cancelButton);
    EXPECT_FALSE (calibration.isVisible());
    EXPECT_EQ (processor.calibrations, 1);

    // Without a listener the cancel button leaves the overlay up, so the hiding above depends on
    // the listener. The timer hides it without one.
    calibration.listener = nullptr;
    calibration.setVisible (true);
    test::click (calibration.cancelButton);
    EXPECT_TRUE (calibration.isVisible());

    calibration.startTimer (1);
    EXPECT_TRUE (test::waitUntil ([&] { return ! calibration.isVisible(); }));
}

TEST_F (Overlays, MidiLearnListensThenNamesTheMessageAndHides)
{
    auto& overlay = editor->midiLearnComponent;

    for (const auto& [message, text] :
         { std::pair { juce::MidiMessage::noteOn (1, 60, 0.5f), "Note #60 (C3) detected" },
           std::pair { juce::MidiMessage::controllerEvent (1, 7, 1), "CC #7  detected" } })
    {
        processor.startMidiLearn ({ .type = juce::XLVMidiMapping::parameterType, .data1 = processor.levelId });
        ASSERT_TRUE (test::waitUntil ([&] { return overlay.isVisible(); }));
        EXPECT_EQ (overlay.getStatusText(), "Listening...");
        EXPECT_EQ (overlay.getBounds(), Bounds (1248, 616));

        juce::MidiBuffer midi (message);
        processor.handleMidiMappings (midi);
        ASSERT_TRUE (test::waitUntil ([&] { return overlay.detected; }));

        // A mapping that arrives after the first detection must not replace the text of the
        // message already shown.
        overlay.setDetectedMapping ("PC", 1, {});
        EXPECT_EQ (overlay.getStatusText(), text);
        EXPECT_TRUE (test::waitUntil ([&] { return ! overlay.isVisible(); }));
    }

    processor.startMidiLearn ({});
    ASSERT_TRUE (test::waitUntil ([&] { return overlay.isVisible(); }));
    test::click (overlay.cancelButton);
    editor->timerTick();
    EXPECT_FALSE (processor.midiLearnActive);
    EXPECT_FALSE (overlay.isVisible());
}

TEST_F (Overlays, TheMappingsGridStacksItsRowsOrSaysThatItHasNone)
{
    auto& overlay = editor->midiMappingsComponent;
    auto& grid = overlay.grid;
    overlay.setSize (1100, 600);
    EXPECT_EQ (overlay.viewport.getBounds(), Bounds (50, 70, 1000, 460));
    EXPECT_EQ (grid.getBounds(), Bounds (1000, 200));
    EXPECT_TRUE (hasTextIn (paintAlone (grid), 100, 50));

    // Rows are 20 high and 23 apart, so the fifth starts at 4 * 23 = 92. Ten rows need 230 pixels;
    // five need only 115, and the grid keeps a height of 200.
    for (const auto& [numRows, height] : { std::pair { 5, 200 }, std::pair { 10, 230 } })
    {
        while (grid.rows.size() < numRows)
            grid.rows.add (new juce::Component);

        grid.resized();
        EXPECT_EQ (grid.getHeight(), height);
        EXPECT_EQ (grid.rows[4]->getBounds(), Bounds (0, 92, 1000, 20));
    }

    EXPECT_FALSE (hasTextIn (paintAlone (grid), 100, 50));

    overlay.setVisible (true);
    test::click (overlay, { 10, 10 });
    EXPECT_FALSE (overlay.isVisible());
}
} // namespace

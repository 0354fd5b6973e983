/*
 * Drives the editor shell as a user would, through clicks, menus and dialogs, and checks the
 * effect on layout, settings, processor and files. Answers to menus and choosers are queued in a
 * DialogScript before the action that opens them, and finish() follows it. Files go to the
 * sandbox's scratch folder. Most of the work runs on EditorShellFixture, while tests that need a
 * special processor or none build their own objects.
 */
#include "tests/gui/framework/editor/EditorShellFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/OpenerSpy.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace
{
using Bounds = juce::Rectangle<int>;
using EditorShell = EditorShellFixture;

TEST_F (EditorShell, OpensAtTruncatedSizesInBothScalingModes)
{
    // Sizes are cut off, not rounded: 616 * 0.8 is 492.8 and gives 492.
    const struct
    {
        int option, designHeight, width, height;
        float scale;
    } sizes[] = {
        { BareEditor::small, 616, 998, 492, 0.8f },   { BareEditor::medium, 616, 1123, 554, 0.9f },
        { BareEditor::large, 616, 1248, 616, 1.0f },  { BareEditor::small, 858, 998, 686, 0.8f },
        { BareEditor::medium, 858, 1123, 772, 0.9f }, { BareEditor::large, 858, 1248, 858, 1.0f },
    };

    for (const auto transform : { false, true })
    {
        editor->useTransformScaling = transform;

        for (const auto& size : sizes)
        {
            SCOPED_TRACE (testing::Message() << "transform " << transform << ", height " << size.height);
            auto& container = editor->mainContainer;
            container.viewHeight = size.designHeight;
            editor->applyGuiSizeOption (size.option);

            // In transform mode the panel is laid out at full size, 1248 wide with a scale of 1,
            // and the transform shrinks it. In layout mode the panel itself gets the scale and the
            // smaller width. The editor's outer size is the same in both.
            const auto layoutScale = transform ? 1.0f : size.scale;
            EXPECT_EQ (editor->getLocalBounds(), Bounds (size.width, size.height));
            EXPECT_EQ (editor->panel.scale, layoutScale);
            EXPECT_EQ (editor->panel.getWidth(), transform ? 1248 : size.width);
            EXPECT_NEAR (editor->getLocalArea (&editor->panel, editor->panel.getLocalBounds()).getBottom(), size.height,
                         1);
            EXPECT_FLOAT_EQ (editor->popupMenuLookAndFeel.popupMenuFontHeight, 25.0f * layoutScale);
            EXPECT_EQ (editor->pluginSettings.getGuiSize(), size.option);
        }
    }
}

TEST_F (EditorShell, LayoutModeRepeatsAScaleOnlyWhenForced)
{
    auto& container = editor->mainContainer;
    editor->setGuiScale (0.5f, false);
    container.topHeight = 40;
    container.bottomWidth = 200;
    container.bottomHeight = 20;

    // The new bar heights have no effect yet, because the scale is unchanged and nothing forces a
    // layout: 616 * 0.5 is still 308.
    editor->setGuiScale (0.5f, false);
    EXPECT_EQ (editor->getHeight(), 308);

    editor->setGuiScale (0.5f, true);
    // Now the bars count as well, each at half size: 20 above, 308 for the view and 10 below.
    EXPECT_EQ (editor->getHeight(), 338);
    EXPECT_EQ (container.topPanel.getBounds(), Bounds (0, 0, 624, 20));
    EXPECT_EQ (container.viewContainer.getBounds(), Bounds (0, 20, 624, 308));
    EXPECT_EQ (container.bottomBar.getBounds(), Bounds (0, 328, 100, 10));
}

TEST_F (EditorShell, TheSizeBoxOffersNamedOptionsAndAppliesTheChosenOne)
{
    // None of these adds an entry to the box: the first has no name, the second has the number 0,
    // which JUCE's combo box reserves for no selection, and the third replaces the option that
    // already has its number.
    editor->addGuiSizeOption ({ 4, "", 0.5f });
    editor->addGuiSizeOption ({ 0, "None", 0.5f });
    editor->addGuiSizeOption ({ BareEditor::small, "Tiny", 0.25f });
    EXPECT_EQ (editor->sizeComboBox.getNumItems(), 3);

    editor->panel.addAndMakeVisible (editor->sizeComboBox);
    editor->sizeComboBox.setSize (200, 24);

    test::DialogScript script;
    script.chooseItem ({ "Tiny" });
    editor->sizeComboBox.showPopup();
    script.finish();
    EXPECT_EQ (editor->getWidth(), 312);

    // An option without a name is not offered but can still be applied by its number.
    editor->applyGuiSizeOption (4);
    EXPECT_EQ (editor->getWidth(), 624);

    // An unknown number falls back to full scale and is stored as -1.
    editor->applyGuiSizeOption (99);
    EXPECT_EQ (editor->getWidth(), 1248);
    EXPECT_EQ (editor->pluginSettings.getGuiSize(), -1);
}

TEST (PluginSettings, ReadsWhatItCanAndKeepsWhatItDoesNotKnow)
{
    const auto file = test::Sandbox::getScratchFolder().getChildFile ("new/folder/plugin.settings");

    XLVPluginSettings fresh (file);
    EXPECT_EQ (fresh.getGuiSize(), 2);
    fresh.setGuiSize (3);
    // The folders above the file don't exist yet, so saving has to create them.
    ASSERT_TRUE (fresh.save());
    EXPECT_EQ (file.loadFileAsString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                        "<settings>\r\n  <gui size=\"3\"/>\r\n</settings>\r\n");

    // A size that is not a number reads as 0, while a broken file or a missing element gives the
    // default of 2.
    for (const auto& [text, size] : { std::pair { "<settings><gui size='1'/></settings>", 1 },
                                      std::pair { "<settings><gui size='big'/></settings>", 0 },
                                      std::pair { "<settings><gui size='1'", 2 }, std::pair { "<settings/>", 2 } })
    {
        file.replaceWithText (text);
        EXPECT_EQ (XLVPluginSettings (file).getGuiSize(), size) << text;
    }

    // A foreign root, its attribute and an unknown element must survive a save that changes only
    // the size.
    file.replaceWithText ("<other a='b'><extra c='d'/><gui size='3'/></other>");
    XLVPluginSettings foreign (file);
    foreign.setGuiSize (1);
    ASSERT_TRUE (foreign.save());
    EXPECT_TRUE (juce::parseXML (file)->isEquivalentTo (
        juce::parseXML ("<other a='b'><extra c='d'/><gui size='1'/></other>").get(), false));
}

TEST (EditorShellInAHost, ResetsByAltClickUnderAaxAndByCtrlClickElsewhere)
{
    using Keys = juce::ModifierKeys;
    using Processor = juce::AudioProcessor;

    for (const auto& [wrapper, name, resetKey] : { std::tuple { Processor::wrapperType_AAX, "AAX", Keys::altModifier },
                                                   { Processor::wrapperType_VST3, "VST3", Keys::ctrlModifier } })
    {
        // JUCE gives a processor its wrapper type when it is constructed, so the type is set just
        // before and put back right after, to keep it from reaching processors made later.
        Processor::setTypeOfNextNewPlugin (wrapper);
        test::TestProcessor processor;
        Processor::setTypeOfNextNewPlugin (Processor::wrapperType_Undefined);

        BareEditor editor (processor);
        EXPECT_EQ (editor.getWrapperTypeName(), name);

        juce::XLVSlider knob;
        editor.widgetSetup->setupSlider (knob, &editor.panel, nullptr, juce::Slider::RotaryVerticalDrag);
        knob.setBounds (100, 100, 80, 80);
        // Declared after the knob, so that it lets go of the knob before that is destroyed.
        const juce::XLVSlider::SliderAttachment attachment (processor.parameters, processor.levelId, knob);
        const test::Window window (editor);

        for (const auto key : { Keys::altModifier, Keys::ctrlModifier })
        {
            test::setValue (processor, processor.levelId, 10.0f);
            const test::HeldKeys held (key);
            test::click (knob);
            // The level is set to 10 before each click, and a reset returns it to its default of
            // 50. Both keys are tried under each wrapper, so the wrong key is shown to do nothing.
            EXPECT_FLOAT_EQ (test::getValue (processor, processor.levelId), key == resetKey ? 50.0f : 10.0f) << name;
        }
    }
}

TEST_F (EditorShell, AWidgetsMenuStartsMidiLearningOnlyWhereMenusAreEnabled)
{
    const juce::Image picture (juce::Image::ARGB, 40, 40, true);
    test::DialogScript script;

    for (const auto enabled : { false, true })
    {
        editor->parameterContextMenusEnabled = enabled;

        juce::XLVSimpleImageButton button;
        editor->widgetSetup->setupImageButton (button, &editor->panel, picture, picture, picture);
        const juce::XLVSimpleImageButton::ButtonAttachment attachment (processor.parameters, processor.switchId,
                                                                       button);
        EXPECT_EQ (editor->getControlParameterIndex (button), 1);

        // An answer is queued only when a menu is expected. With menus off, the right-click has to
        // leave MIDI learning inactive.
        if (enabled)
            script.chooseItem ({ "MIDI learn..." });

        test::click (button, test::MouseButton::right);
        script.finish();
        EXPECT_EQ (processor.midiLearnActive, enabled);
    }

    EXPECT_EQ (processor.pendingMidiLearn.data1, processor.switchId);
    // A component with no parameter attached gives -1.
    EXPECT_EQ (editor->getControlParameterIndex (editor->panel), -1);
}

TEST_F (EditorShell, HelpAppearsBesideANestedWidget)
{
    const juce::Image picture (juce::Image::ARGB, 40, 40, true);
    juce::Component group;
    juce::XLVSimpleImageButton button;
    editor->panel.addAndMakeVisible (group);
    group.setBounds (600, 300, 100, 100);
    editor->widgetSetup->setupImageButton (button, &group, picture, picture, picture);

    test::moveTo (button);
    EXPECT_FALSE (editor->helpBubble.isVisible());

    button.setHint ("Some help");
    test::moveBy ({ 1, 1 });
    // The button sits at the group's origin, which is (600, 300) in the editor at full scale. A
    // bubble placed by the button's position within its parent would end up near (0, 0) and miss
    // this area.
    EXPECT_TRUE (editor->helpBubble.getBounds().expanded (20).intersects (Bounds (600, 300, 40, 40)));
    // Padding and margins alone take 50 pixels, so a wider bubble holds text.
    EXPECT_GT (editor->helpBubble.getWidth(), 60);
}

TEST_F (EditorShell, TellsTheProcessorAndTheProductWhatHappens)
{
    editor->tempoBox.setSize (100, 50);
    editor->tempoBox.tempoListener->tempoChanged (97.0f);
    EXPECT_EQ (processor.tempo, 97.0);

    // The editor hears the panel's clicks only as its mouse listener. A plain click must not count
    // as a reset, while a double click and a Ctrl-click each count once.
    editor->panel.addMouseListener (&*editor, false);
    test::click (editor->panel);
    EXPECT_EQ (editor->resetGestures, 0);
    test::doubleClick (editor->panel);
    EXPECT_EQ (editor->resetGestures, 1);

    {
        // The block lets go of Ctrl before the rest of the test runs.
        const test::HeldKeys ctrl (juce::ModifierKeys::ctrlModifier);
        test::click (editor->panel);
        EXPECT_EQ (editor->resetGestures, 2);
    }

    EXPECT_TRUE (processor.editorVisible);
    close();
    EXPECT_FALSE (processor.editorVisible);
}

//==============================================================================
struct EditorMenu : EditorShellFixture
{
    EditorMenu()
    {
        // Set before the menu is built, because its sections are decided then; a later change
        // needs another buildEditorMenu().
        processor.liveSetsEnabled = processor.midiMappingsEnabled = true;
        editor->buildEditorMenu();
    }

    // The answers must be in the script before this is called, since the menu is shown and dealt
    // with in here.
    void showMenu()
    {
        editor->modalRunner.showMenu (*editor->editorMenu, juce::PopupMenu::Options().withTargetComponent (*editor));
        script.finish();
    }

    void choose (const char* item, const char* chooserTitle, const juce::File& file)
    {
        script.chooseItem ({ item }).chooseFiles (chooserTitle, { file });
        showMenu();
    }

    test::DialogScript script;
    const juce::File scratch = test::Sandbox::getScratchFolder();
};

TEST_F (EditorMenu, HasTheSectionsThatAreSwitchedOn)
{
    const auto expectItems = [this] (const juce::String& expected)
    {
        editor->buildEditorMenu();
        // The section titles arrive among the items, so the expected text starts with "Live" or
        // "Presets".
        script.dismissMenu ([&] (const auto& items) { EXPECT_EQ (items.joinIntoString ("|"), expected); });
        showMenu();
    };

    editor->showPresetsInMenu = false;
    expectItems ("Live|Load Live Set...|Save Live Set...|Clear Current Live Set|"
                 "MIDI|Load MIDI Mappings...|Save MIDI Mappings...");

    editor->showPresetsInMenu = true;
    processor.liveSetsEnabled = processor.midiMappingsEnabled = false;
    expectItems ("Presets|Load preset...|Delete current preset...|Import presets from folder...|Open preset folder");
}

TEST_F (EditorMenu, ReachesThePresetDialogs)
{
    // An empty list of files stands for a cancelled chooser. Here and with "No" below, only the
    // way to the dialog is tested.
    script.chooseItem ({ "Load preset..." }).chooseFiles ("Load preset", {});
    showMenu();
    script.chooseItem ({ "Import presets from folder..." }).chooseFiles ("Import presets", {});
    showMenu();
    script.chooseItem ({ "Delete current preset..." }).answerAlert ("Delete preset", "Delete current preset?", "No");
    showMenu();

    // Has to exist before the item is chosen, so that the request is recorded.
    const test::OpenerSpy spy;
    script.chooseItem ({ "Open preset folder" });
    showMenu();
    EXPECT_THAT (spy.requests,
                 testing::ElementsAre (testing::Pair (test::OpenerSpy::Action::revealFile,
                                                      processor.presetModel->getPresetsFolder().getFullPathName())));
}

TEST_F (EditorMenu, SavesClearsAndLoadsALiveSet)
{
    auto& model = *processor.liveModel;
    const auto file = scratch.getChildFile ("Gig.xlvliveset");
    const auto preset = scratch.getChildFile ("Solo.xlvpreset");
    // The preset is never created on disk; only its path has to survive saving, clearing and
    // loading.
    model.groups[9].scenes[5].preset = preset;

    choose ("Save Live Set...", "Save Live Set", file);
    EXPECT_EQ (model.getCurrentFile(), file);
    EXPECT_TRUE (model.getLiveFolder().isDirectory());

    script.chooseItem ({ "Clear Current Live Set" });
    showMenu();
    EXPECT_EQ (model.getScenePreset (9, 5), juce::File());

    choose ("Load Live Set...", "Load Live Set", file);
    EXPECT_EQ (model.getScenePreset (9, 5), preset);
}

TEST_F (EditorMenu, SavesAndLoadsMidiMappings)
{
    auto& model = *processor.midiMappingModel;
    const auto file = scratch.getChildFile ("Pedals.xlvmidi");
    model.addMapping ({ .type = 1, .signal = 1, .data1 = processor.levelId, .number = 7 });

    choose ("Save MIDI Mappings...", "Save MIDI Mappings", file);
    EXPECT_EQ (model.getMappings().size(), 1u);

    // Changes the number in the file alone. The model still holds 7, so finding 8 proves that the
    // mapping was read from the file.
    file.replaceWithText (file.loadFileAsString().replace ("number=\"7\"", "number=\"8\""));
    choose ("Load MIDI Mappings...", "Load MIDI Mappings", file);
    EXPECT_EQ (model.getMappings().back().number, 8);
}

TEST_F (EditorMenu, TheEditorMayCloseUnderItsChooser)
{
    // Destroys the editor while its chooser is still open. The processor lives on in the fixture,
    // and no live set may have been written by then.
    script.chooseItem ({ "Save Live Set..." }).then ([this] (juce::Component&) { editor.reset(); });
    showMenu();
    EXPECT_EQ (processor.liveModel->getLiveFolder().getNumberOfChildFiles (juce::File::findFiles), 0);
}
} // namespace

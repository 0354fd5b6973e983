/*
 * Drives the product's editor by clicks and direct calls and checks the outcome: window sizes and
 * the size kept on disk, menus, the shared look, the meters, and behaviour while a second thread
 * automates parameters. Most tests use the fixture's open and close, and some hold editors from
 * makeEditor where no window is needed. The audio tests share one audio and one MIDI buffer, and
 * join their thread before they end.
 */
#include "gui/product/BuildText.h"
#include "processor/framework/SpecialFolders.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/gui/product/editor/EditorTest.h"
#include "tests/support/DialogScript.h"
#include "tests/support/OpenerSpy.h"

namespace
{
using XLV::SpecialFolders::Location;

juce::File getProductFile (Location location, const char* name)
{
    return XLV::SpecialFolders::get (location).getChildFile ("Velmoris/Velmoris Drovanel").getChildFile (name);
}

// Reads the settings file itself, not the running processor. A file that is absent or does not
// parse gives 0, and so does a tree without a size, while the sizes checked here are 1 for Small
// and 2 for Medium.
int getSavedSize()
{
    const auto xml = juce::parseXML (getProductFile (Location::userData, "plugin.settings"));
    return xml != nullptr ? juce::ValueTree::fromXml (*xml).getChildWithName ("gui")["size"].operator int() : 0;
}

class ProductEditor : public EditorTest
{
protected:
    std::pair<int, int> getSize() const { return { editor->getWidth(), editor->getHeight() }; }

    void chooseSize (const char* name)
    {
        test::DialogScript script;
        script.chooseItem ({ name });
        click (spot::size);
        script.finish();
    }

    // The listeners run on the calling thread, so a test can play the host's audio thread by
    // calling this from a thread of its own.
    void moveEveryAutomatableParameter (float normalisedValue) const
    {
        for (auto* each : processor->getParameters())
            if (each->isAutomatable())
                each->setValueNotifyingHost (normalisedValue);
    }

    juce::AudioBuffer<float> buffer { 2, 64 };
    juce::MidiBuffer midi;
};

// Small and Medium are 0.8 and 0.9 of Large, rounded down: 616 * 0.8 = 492.8 gives 492, and 858 *
// 0.9 = 772.2 gives 772.
TEST_F (ProductEditor, HasThreeSizesOfTwoHeights)
{
    open();

    for (const auto& [name, width, closedHeight, openHeight] :
         { std::tuple { "Small", 998, 492, 686 }, { "Medium", 1123, 554, 772 }, { "Large", 1248, 616, 858 } })
    {
        chooseSize (name);
        EXPECT_EQ (getSize(), std::pair (width, closedHeight));
        toggleAdvancedPanel();
        EXPECT_EQ (getSize(), std::pair (width, openHeight));
        toggleAdvancedPanel();
        EXPECT_EQ (getSize(), std::pair (width, closedHeight));
    }
}

TEST_F (ProductEditor, RemembersItsSizeButNotTheAdvancedPanel)
{
    open();
    EXPECT_EQ (getSize(), std::pair (1123, 554));
    close();
    EXPECT_EQ (getSavedSize(), 2);

    open();
    toggleAdvancedPanel();
    chooseSize ("Small");
    EXPECT_EQ (getSize(), std::pair (998, 686));
    close();
    EXPECT_EQ (getSavedSize(), 1);

    editor = makeEditor (*processor);
    EXPECT_EQ (getSize(), std::pair (998, 492));
}

TEST_F (ProductEditor, OpensTheManualAndTheWebSite)
{
    test::OpenerSpy spy;
    const auto manual = getProductFile (Location::programFiles, "Velmoris Drovanel Manual.pdf");
    open();

    test::DialogScript script;
    script.chooseItem ({ "Open manual" }).answerAlert ("Warning", "Help file does not exist!", "OK");
    click (spot::info);
    script.finish();

    ASSERT_TRUE (manual.create());
    script.chooseItem ({ "Open manual" });
    click (spot::info);
    script.finish();
    click (spot::logo);

    // Two requests from three clicks: the first try ended in the alert and asked for nothing to be
    // opened.
    ASSERT_EQ (spy.requests.size(), 2u);
    EXPECT_EQ (spy.requests[0], std::pair (test::OpenerSpy::Action::openDocument, manual.getFullPathName()));
    EXPECT_EQ (spy.requests[1].first, test::OpenerSpy::Action::openWebAddress);
}

TEST_F (ProductEditor, MayBeClosedUnderAnyOfItsMenus)
{
    for (const auto opener : { spot::size, spot::info, spot::Point (450, 50) })
    {
        SCOPED_TRACE (opener.toString());
        open();

        test::DialogScript script;
        script.then ([this] (juce::Component&) { editor.reset(); });
        click (opener);
        script.finish();

        // Shows that the script's step really ran, as close() would also pass over an editor that
        // is already gone.
        EXPECT_TRUE (editor == nullptr);
        close();
    }
}

TEST_F (ProductEditor, DefaultLookLastsWhileAnyEditorIsOpen)
{
    const auto isInstalled = []
    { return dynamic_cast<DefaultLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };
    // A processor hands out its current editor again while it has one, so a second editor needs a
    // second processor.
    const auto otherProcessor = std::make_unique<VelmorisDrovanelAudioProcessor>();

    for (const size_t firstToClose : { 0u, 1u })
    {
        EditorPointer editors[] { makeEditor (*processor), makeEditor (*otherProcessor) };

        editors[firstToClose].reset();
        EXPECT_TRUE (isInstalled());

        editors[1 - firstToClose].reset();
        EXPECT_FALSE (isInstalled());
    }
}

TEST_F (ProductEditor, MetersShowTheLouderChannel)
{
    const auto getBarLength = [] (juce::Component& meter)
    {
        const auto image = meter.createComponentSnapshot (meter.getLocalBounds());
        int length = 0;

        for (int x = 0; x < image.getWidth(); ++x)
            length += image.getPixelAt (x, image.getHeight() / 2) == velmoris::palette::lightPurple;

        return length;
    };

    open();
    // The louder channel is the second one here and the first one below, so a meter that read one
    // fixed channel would fail a check.
    processor->inputPeak = { 0.0f, 1.0f };
    processor->outputPeak = { 1.0f / 16, 0.0f };

    for (int tick = 0; tick < 10; ++tick)
        editor->timerTick();

    // A full bar is 307 pixels long, and the fourth root of 1/16 is a half.
    EXPECT_NEAR (getBarLength (panel().inputMeter), 307, 2);
    EXPECT_NEAR (getBarLength (panel().outputMeter), 153, 2);
}

TEST_F (ProductEditor, AllocatesNothingOnTheAudioThread)
{
    processor->prepareToPlay (48000, buffer.getNumSamples());
    buffer.clear();
    open();

    // The message thread waits in join() meanwhile, so it handles no messages while the counts
    // run.
    std::thread (
        [this, &mainPanel = panel()]
        {
            // Built before the counter starts, as making the string allocates.
            const juce::String stepSwitch (ids::pitch1Bypass);
            const test::AllocationCounter firstChange;
            mainPanel.parameterChanged (stepSwitch, 1.0f);
            mainPanel.sequencerView.parameterChanged (stepSwitch, 1.0f);
            EXPECT_EQ (firstChange.getCount(), 0);

            // JUCE's attachments each post a message, for which its queue may grow. These stay pending from here on.
            moveEveryAutomatableParameter (1.0f);

            const test::AllocationCounter automation;

            for (int block = 0; block < 20; ++block)
            {
                // Goes through 0, 1/3, 2/3 and 1 in turn, so each block gets a value unlike the
                // one before it.
                moveEveryAutomatableParameter ((float) (block % 4) / 3.0f);
                processor->processBlock (buffer, midi);
            }

            EXPECT_EQ (automation.getCount(), 0);
        })
        .join();
}

TEST_F (ProductEditor, OpensAndClosesUnderAutomationAndEndsOnItsLastValues)
{
    processor->prepareToPlay (48000, buffer.getNumSamples());
    std::atomic<bool> playing = true;

    std::thread audio (
        [&]
        {
            for (juce::Random random (1); playing; juce::Thread::sleep (1))
            {
                moveEveryAutomatableParameter (random.nextFloat());
                buffer.clear();
                processor->processBlock (buffer, midi);
            }

            // Set after the loop has ended, so that no random value can follow the last ones.
            moveEveryAutomatableParameter (0.0f);
        });

    for (int opening = 0; opening < 6; ++opening)
    {
        // The old editor has to go first. While it lives the processor returns it again, and the
        // assignment would then delete the very editor it had just been given.
        editor.reset();
        editor = makeEditor (*processor);
        test::runMessageLoopFor (opening * 20);
    }

    playing = false;
    audio.join();

    // At 0 both step switches are off, which hides the handles. The changes came from the other
    // thread, so the widgets need the message loop to catch up.
    EXPECT_TRUE (test::waitUntil (
        [this]
        {
            return shows ("1/2") && shows ("-24") && findLabel ("DELAY")->getAlpha() == 1.0f
                   && ! panel().sequencerView.handle1.isVisible();
        }));
}

TEST (BuildText, CountsMinutesInHexadecimal)
{
    // Winter days, so that no clock change lies between them. The zone itself cancels out.
    const auto minutes = [] (const char* date, const char* time)
    { return velmoris::makeBuildText (date, time).getHexValue32(); };

    // Dec 31 and January make 32 days, then come an hour and two minutes: 769 * 60 + 2 = 46142.
    // The 59 seconds are dropped.
    EXPECT_EQ (minutes ("Feb  1 2024", "01:02:59") - minutes ("Dec 31 2023", "00:00:00"), (32 * 24 + 1) * 60 + 2);
    // Fixes the starting point, which a difference cannot: 365 days from the start of 1970 are
    // 525600 minutes, give or take the 14 hours that a time zone can add.
    EXPECT_NEAR (minutes ("Jan  1 1971", "00:00:00"), 365 * 24 * 60, 14 * 60);
}
} // namespace

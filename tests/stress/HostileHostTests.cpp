// Most of what this test looks for is reported by the sanitizers and by JUCE's assertions, not by an expectation.

#include "tests/stress/Instance.h"
#include "tests/support/DialogScript.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
// Places on the panel, in design coordinates.
constexpr juce::Point<int> presetName { 420, 50 }, nextPreset { 708, 48 }, saveButton { 735, 48 };
constexpr juce::Point<int> infoButton { 911, 47 }, sizeButton { 969, 47 }, advancedSwitch { 624, 562 };
constexpr juce::Point<int> delayKnob { 167, 359 };

// At its real size, an instrumented editor under constant automation would do little else than paint.
void openSmallEditor (test::Instance& instance)
{
    instance.createEditor();
    instance.editor->addGuiSizeOption ({ XLVPluginSettings::defaultGuiSize, "Medium", 0.25f });
    instance.editor->applyGuiSizeOption (XLVPluginSettings::defaultGuiSize);
    instance.showEditor();
}

// The seed drives everything random here: the order of the actions, the instance each one hits,
// the presets and states, and the seeds of the two audio threads.
struct HostileHost : testing::TestWithParam<int>
{
    /** Lets both audio threads play on while the message thread serves its timers. */
    void letTimePass()
    {
        for (const auto& instance : instances)
        {
            if (instance == nullptr)
                continue;

            // Twenty more blocks take in one of the audio thread's 300 ms lulls, in which window
            // events get their turn: from block 5 the target is 25, and the lull comes at 19.
            const auto target = instance->blocksPlayed + 20;
            // A failure leaves just this function; the test itself goes on with its next step.
            ASSERT_TRUE (test::waitUntil ([&] { return instance->blocksPlayed >= target; })) << "The audio has stalled";
        }
    }

    void changeStateAndPresets (test::Instance& instance)
    {
        for (int i = 0; i < 10; ++i)
        {
            instance.processor->presetModel->loadPreset (presets[random.nextInt (presets.size())], true);
            states.add (instance.saveState());
            // Both instances share the saved states, so this one may come from the other instance
            // or from many presets ago. The save just above keeps the list from being empty.
            instance.restoreState (states[random.nextInt (states.size())]);
            test::deliverMessages();
        }
    }

    void useControls (test::Instance& instance)
    {
        openSmallEditor (instance);
        auto& panel = instance.editor->mainContainer;
        const auto closedHeight = instance.editor->getHeight();

        test::click (panel, advancedSwitch);
        EXPECT_GT (instance.editor->getHeight(), closedHeight);
        test::click (panel, nextPreset);
        test::drag (panel, delayKnob, { 0, -40 });
    }

    // The script is filled before the click, since its timer may answer as soon as a dialog turns
    // modal. With an item given, the first dialog is a menu whose item opens a second, and the
    // editor is deleted under that one; otherwise it is deleted under the first.
    void closeUnderDialog (test::Instance& instance, juce::Point<int> opener, const char* itemLeadingOn = nullptr)
    {
        openSmallEditor (instance);
        test::DialogScript script;

        if (itemLeadingOn != nullptr)
            script.chooseItem ({ itemLeadingOn });

        script.then ([&] (juce::Component&) { instance.closeEditor(); });
        test::click (instance.editor->mainContainer, opener);
        script.finish();
    }

    juce::Random random { GetParam() };
    // Declared before the instances, so that the preset files are in place before either processor
    // is built.
    const juce::Array<juce::File> presets = test::installPresets();
    juce::Array<juce::MemoryBlock> states;
    std::array<std::unique_ptr<test::Instance>, 2> instances { std::make_unique<test::Instance> (44100.0),
                                                               std::make_unique<test::Instance> (96000.0) };
};

TEST_P (HostileHost, TwoInstancesPlayOnWhateverTheMessageThreadDoes)
{
    std::vector<std::function<void (test::Instance&)>> actions {
        [this] (auto& instance) { changeStateAndPresets (instance); },
        [this] (auto& instance) { changeStateAndPresets (instance); },
        [this] (auto& instance) { useControls (instance); },
        [this] (auto& instance) { closeUnderDialog (instance, presetName); },
        [this] (auto& instance) { closeUnderDialog (instance, sizeButton); },
        [this] (auto& instance) { closeUnderDialog (instance, saveButton, "Save as new preset..."); },
        [this] (auto& instance) { closeUnderDialog (instance, infoButton, "Open manual"); },
    };

    for (const auto& instance : instances)
    {
        instance->startAudioThread (random.nextInt64());
        openSmallEditor (*instance);
    }

    while (! actions.empty())
    {
        const auto action = actions.begin() + random.nextInt ((int) actions.size());
        auto& instance = *instances[random.nextBool() ? 1 : 0];

        (*action) (instance);
        // Erasing destroys the function and invalidates the iterator, so the call has to come
        // first. Each entry runs once per seed.
        actions.erase (action);
        letTimePass();

        if (instance.editor == nullptr)
            openSmallEditor (instance);
    }

    // Seed 1 gives 1 % 2 = 1, so the instance created at 96 kHz goes first; seed 2 gives 0, the
    // one at 44.1 kHz. The survivor must play on after the other's editor, thread and processor
    // are gone.
    const auto firstToGo = (size_t) GetParam() % instances.size();
    instances[firstToGo].reset();
    changeStateAndPresets (*instances[1 - firstToGo]);
    letTimePass();
}

// The parameter is the seed; whether it is odd decides which instance goes first.
INSTANTIATE_TEST_SUITE_P (, HostileHost, testing::Values (1, 2));
} // namespace

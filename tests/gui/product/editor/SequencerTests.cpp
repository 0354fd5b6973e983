/*
 * Checks the sequencer view against the parameters and the engine: dragged handles trade length
 * between steps while the loop keeps its total, and automation and the engine's position show up
 * in the view. Parameters are set on the message thread or from another one, which decides whether
 * the view has heard of a change before the message loop runs.
 */
#include "gui/product/sequencer/StepLengthSearch.h"
#include "tests/gui/product/editor/EditorTest.h"

namespace
{
using testing::ElementsAre;

class Sequencer : public EditorTest
{
protected:
    DrovanelLegacySequencerComponent& view() const { return panel().sequencerView; }

    std::vector<std::string> getLengths() const
    {
        std::vector<std::string> texts;

        for (const auto* id : { ids::time0, ids::time1, ids::time2 })
            texts.push_back (parameter (id).getCurrentValueAsText().toStdString());

        return texts;
    }

    void dragHandle (juce::Component& handle, int distance) const
    {
        // Puts the handles where the current lengths place them, so that the drag starts on the
        // handle.
        editor->timerTick();
        test::drag (handle, { distance, 0 });
    }
};

TEST_F (Sequencer, HandlesTradeLengthBetweenTheirNeighbours)
{
    openLarge();

    dragHandle (view().handle2, 50);
    EXPECT_THAT (getLengths(), ElementsAre ("1/4", "1/4", "1/2"));

    // The distance carries over from the last drag. Another search on release would give "1/2", "1/4".
    dragHandle (view().handle2, 10);
    EXPECT_THAT (getLengths(), ElementsAre ("1/4", "1/4.", "1/4."));

    dragHandle (view().handle1, -60);
    // The first two steps trade 1 + 1.5 beats for 0.5 + 2, and the third keeps its 1.5. Of 4 beats
    // in all, the boundaries then lie at 0.5 and 2.5, which are 1/8 and 5/8.
    EXPECT_THAT (getLengths(), ElementsAre ("1/8", "1/2", "1/4."));
    EXPECT_EQ (view().baseText + " " + view().step1Text + " " + view().step2Text, "1/8 1/2 1/4.");

    // The boundaries are now at 1/8 and 5/8 of the bar's 1256 pixels, each 3 pixels into the view's handle.
    editor->timerTick();
    EXPECT_EQ (view().handle1.getX(), 157 + 3);
    EXPECT_EQ (view().handle2.getX(), 785 + 3);

    set (ids::pitch1Bypass, 0);
    dragHandle (view().handle1, 60);
    // With the middle step switched off, this handle trades between the first and the last: 0.5 +
    // 1.5 beats become 4/3 + 2/3.
    EXPECT_THAT (getLengths(), ElementsAre ("1/2T", testing::_, "1/4T"));
}

TEST_F (Sequencer, LongDragsKeepTheLoopsLength)
{
    openLarge();

    for (const auto& [loopIndex, beats] : { std::pair { 0.0f, 2.0 }, { 3.0f, 16.0 } })
    {
        set (ids::loopLength, loopIndex);

        for (const auto& [handle, distance] :
             { std::pair { &view().handle2, 51 }, { &view().handle1, 51 }, { &view().handle1, -51 } })
        {
            const auto before = getLengths();
            editor->timerTick();
            test::moveTo (*handle);
            test::press();

            // The button stays down throughout, so the total is checked in the middle of a drag
            // and not just after it.
            for (int step = 0; step < 5; ++step)
            {
                test::moveBy ({ distance, 0 });
                double total = 0;

                for (const auto* id : { ids::time0, ids::time1, ids::time2 })
                    total += DelayEngine::noteBeats[(size_t) get (id)];

                EXPECT_NEAR (total, beats, 1e-9);
            }

            test::release();
            // A drag that changed nothing would keep the total as well.
            EXPECT_NE (getLengths(), before);
        }
    }
}

TEST_F (Sequencer, SearchStartsFromLengthsThatTheTreeHasNotSeen)
{
    open();
    automate (ids::time0, 12);
    automate (ids::time2, 9);

    // Without the message loop, which would let the tree catch up.
    view().handleDrag1 = -1.1f;
    view().onHandleDragged (true);
    // The last step ends on 1/4, which is the automated index 9, and the lengths add up to 1.5 +
    // 1.5 + 1 = 4 beats.
    EXPECT_THAT (getLengths(), ElementsAre ("1/4.", "1/4.", "1/4"));
}

TEST_F (Sequencer, SearchStopsAtTheEndsOfTheList)
{
    // Nothing is shorter than the first choice, or longer than the last.
    float base = 0, step1 = 5;
    // The two lengths are passed by reference and also carry the result. A failed search leaves
    // them as they were.
    EXPECT_FALSE (findMatchingStepPair (*processor, base, step1, 14, false));
    EXPECT_EQ (std::pair (base, step1), std::pair (0.0f, 5.0f));

    base = 18;
    EXPECT_FALSE (findMatchingStepPair (*processor, base, step1, 0, true));

    // The least growth wins: 4/3 + 2/3 beats before 3/2 + 1/2.
    base = step1 = 9;
    EXPECT_TRUE (findMatchingStepPair (*processor, base, step1, 12, true));
    EXPECT_EQ (std::pair (base, step1), std::pair (10.0f, 7.0f));
}

TEST_F (Sequencer, ShowsTheShortestLengthOnOpening)
{
    // Set before the editor exists, so the view has to fetch the text itself and cannot wait for a
    // change.
    set (ids::time1, 0);
    open();
    EXPECT_EQ (view().step1Text, "1/32");
}

TEST_F (Sequencer, HandlesAndPlayheadFollowAutomatedStepSwitches)
{
    const auto comesToShow = [this] (bool handle1, bool handle2, bool playhead)
    {
        return test::waitUntil (
            [&]
            {
                return view().handle1.isVisible() == handle1 && view().handle2.isVisible() == handle2
                       && view().playhead.isVisible() == playhead;
            });
    };

    open();
    automate (ids::pitch1Bypass, 0);
    // Still visible, because the message loop has not run since the switch changed on the other
    // thread.
    EXPECT_TRUE (view().handle2.isVisible());
    EXPECT_TRUE (comesToShow (true, false, true));

    automate (ids::pitch2Bypass, 0);
    // With both steps off there is nothing to divide, and the playhead goes too.
    EXPECT_TRUE (comesToShow (false, false, false));

    automate (ids::bypass, 1);
    automate (ids::pitch1Bypass, 1);
    automate (ids::pitch2Bypass, 1);
    // Bypass hides the playhead but leaves the handles.
    EXPECT_TRUE (comesToShow (true, true, false));
}

TEST_F (Sequencer, FollowsTheEnginesPosition)
{
    auto& engine = processor->engine;

    const auto drawPlayhead = [this]
    {
        const auto image = view().playhead.createComponentSnapshot (view().playhead.getLocalBounds());
        juce::RectangleList<int> covered;
        // Leaves out pixels fainter than half, so a faded playhead counts as empty.
        image.createSolidAreaMask (covered, 0.5f);
        return covered.getBounds();
    };

    open();
    const auto atStart = drawPlayhead();
    ASSERT_FALSE (atStart.isEmpty());

    // Half of the playhead's 1243 pixels.
    engine.seqPhase = 1u << 31;
    // The phase spans the whole 32-bit range, so 1 << 31 is half the loop. No audio runs here, and
    // the values stay as written.
    engine.currentStep = 2;
    EXPECT_TRUE (test::waitUntil ([this] { return panel().step2Highlight.isVisible(); }));
    EXPECT_FALSE (panel().baseStepHighlight.isVisible() || panel().step1Highlight.isVisible());
    EXPECT_EQ (drawPlayhead(), atStart.translated (621, 0));

    // It has faded 65 pixels before the end, and an inverted pair of boundaries is not shown.
    const auto handleBounds = view().handle1.getBounds();
    // 0.95 * 1243 is about 1181, just past 1243 - 65 = 1178.
    engine.seqPhase = (std::uint32_t) (0.95 * 0x1p32);
    engine.stepBoundaries = { 3u << 30, 1u << 30 };
    editor->timerTick();
    EXPECT_TRUE (drawPlayhead().isEmpty());
    // The boundaries were given as 3/4 and 1/4 of the loop, and the handle stays where it was.
    EXPECT_EQ (view().handle1.getBounds(), handleBounds);
}
} // namespace

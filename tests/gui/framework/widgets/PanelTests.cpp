/*
 * Checks the layout arithmetic, painting and input of the panel widgets against values worked out
 * by hand. The scaling and concertina sizing tests compare plain numbers and need no window.
 * Painting is checked on snapshots, which are drawn at once, whereas repaints, animation and mouse
 * input need the message loop to run.
 */
#include "gui/framework/looks/XLVLookAndFeel.h"
#include "gui/framework/widgets/ConcertinaPanel.h"
#include "gui/framework/widgets/FilmstripComponent.h"
#include "gui/framework/widgets/XLVComponentBase.h"
#include "gui/framework/widgets/XLVTempoBoxComponent.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

using namespace juce;

namespace
{
/** Two frames of 30 by 20: red, then blue. */
struct TwoFrameLook : XLVLookAndFeel
{
    TwoFrameLook() : XLVLookAndFeel ({}, 0)
    {
        Image strip (Image::ARGB, 30, 40, true);
        strip.clear ({ 0, 0, 30, 20 }, Colours::red);
        strip.clear ({ 0, 20, 30, 20 }, Colours::blue);
        // The same strip serves for both pictures. Its 40 rows are two frames of 20, stacked from
        // top to bottom.
        filmstrip = { 2, strip, strip, false, 30, 20 };
    }
};

// The snapshot calls the component's paint directly, without waiting for a repaint, so it also
// adds to any count of paints.
Colour getPixel (Component& component, int x, int y)
{
    return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y);
}

TEST (Scaling, FloatBoundsRoundOutwardsAndIntegerBoundsToTheNearest)
{
    XLVComponentBase panel;
    Component child;
    panel.scale = 0.75f;

    // Exactly (9.75, 2.25, 11.25, 4.5), with the far corner at (21, 6.75).
    panel.setScaledBounds (&child, 13.0f, 3.0f, 15.0f, 6.0f);
    // The near corner is rounded down to (9, 2) and the far one up to (21, 7), which makes 12 by
    // 5, so the child covers all of the exact area.
    EXPECT_EQ (child.getBounds(), Rectangle<int> (9, 2, 12, 5));

    panel.setScaledBounds (&child, 13, 3, 15, 6);
    // Here the four values are rounded one by one: 9.75 to 10, 2.25 to 2, 11.25 to 11, and the tie
    // of 4.5 to the even 4.
    EXPECT_EQ (child.getBounds(), Rectangle<int> (10, 2, 11, 4));
}

TEST (Scaling, AChildCanTakeItsSizeFromTheNearestLookOrFromItsPicture)
{
    // The looks are declared before the components that use them, so that they are destroyed last.
    TwoFrameLook look;
    LookAndFeel_V4 otherLook;
    XLVComponentBase panel;
    DrawableButton child ("child", DrawableButton::ImageRaw);
    panel.addChildComponent (child);
    panel.setLookAndFeel (&look);
    panel.scale = 0.5f;

    panel.setScaledBoundsFromFilmstrip (&child, 8.0f, 4.0f);
    // The child has no look of its own yet and finds the panel's. Half of a 30 by 20 frame is 15
    // by 10.
    EXPECT_EQ (child.getBounds(), Rectangle<int> (4, 2, 15, 10));

    // A look of the child's own hides the panel's. This one has no filmstrip, so the position is
    // still set but the size is zero.
    child.setLookAndFeel (&otherLook);
    panel.setScaledBoundsFromFilmstrip (&child, 8.0f, 4.0f);
    EXPECT_EQ (child.getBounds(), Rectangle<int> (4, 2, 0, 0));

    const DrawableImage picture (look.filmstrip.normal);
    child.setImages (&picture);
    panel.setScaledBoundsFromImage (&child, 8.0f, 4.0f);
    // The picture is the whole strip, 30 by 40, and not a single frame, hence the height of 20.
    EXPECT_EQ (child.getBounds(), Rectangle<int> (4, 2, 15, 20));
}

TEST (Scaling, TheScalePassesOnlyThroughPanelsThatItChanges)
{
    XLVComponentBase root, child, grandchild, belowPlain, alreadyScaled, belowAlreadyScaled;
    Component plain;
    root.addChildComponent (child);
    child.addChildComponent (grandchild);
    child.addChildComponent (plain);
    plain.addChildComponent (belowPlain);
    root.addChildComponent (alreadyScaled);
    alreadyScaled.addChildComponent (belowAlreadyScaled);
    // Already at the value that is about to be passed down, so nothing changes here and the panel
    // below it is not reached.
    alreadyScaled.scale = 0.8f;

    root.setScale (0.8f);

    for (const auto* reached : { &child, &grandchild })
        EXPECT_EQ (reached->scale, 0.8f);

    // The root hands the scale to its children but keeps its own at 1. The plain component is not
    // a scaling panel and so ends the chain above the panel inside it.
    for (const auto* skipped : { &root, &belowPlain, &belowAlreadyScaled })
        EXPECT_EQ (skipped->scale, 1.0f);
}

TEST (Panels, TheDebugColourShowsOnlyWhenSwitchedOn)
{
    XLVComponentBase panel;
    panel.setSize (10, 10);
    panel.setDebugColour (Colours::green);
    EXPECT_TRUE (getPixel (panel, 5, 5).isTransparent());

    panel.debugPaintEnabled = true;
    EXPECT_EQ (getPixel (panel, 5, 5), Colours::green);
    // Column 9 is the last of ten, where a border is drawn in another colour.
    EXPECT_EQ (getPixel (panel, 9, 5), Colours::yellow);
}

//==============================================================================
TEST (Filmstrip, SmoothingRisesByTheAttackAndFallsByTheRelease)
{
    XLV::FilmstripComponent strip;
    strip.smoothingEnabled = true;
    strip.attack = 0.8f;
    strip.release = 0.08f;

    // Each step covers a share of the distance to the target: 0.8 of the way from 0 to 1 gives
    // 0.8, and 0.8 of the remaining 0.2 gives 0.96. Going down, the share is 0.08, which leaves
    // 0.92 of the value.
    for (const auto& [target, expected] : { std::pair { 1.0f, 0.8f }, { 1.0f, 0.96f }, { 0.0f, 0.96f * 0.92f } })
    {
        strip.setValue (target);
        EXPECT_FLOAT_EQ (strip.getValue(), expected);
    }
}

TEST (Filmstrip, OnlyTheTimerRepaintsAndOnlyAfterAChange)
{
    struct CountingStrip : XLV::FilmstripComponent
    {
        void paint (Graphics& g) override
        {
            ++paints;
            FilmstripComponent::paint (g);
        }

        int paints = 0;
    };

    constexpr int timeToRepaintMs = 150;
    TwoFrameLook look;
    CountingStrip strip;
    strip.setSize (30, 20);
    // Without a look that has a filmstrip there is nothing to draw.
    EXPECT_TRUE (getPixel (strip, 5, 5).isTransparent());

    strip.setLookAndFeel (&look);
    const test::Window window (strip);
    // Lets the paints caused by opening the window go by before the count is set to zero.
    test::runMessageLoopFor (timeToRepaintMs);

    strip.paints = 0;
    strip.setValue (1.0f);
    test::runMessageLoopFor (timeToRepaintMs);
    EXPECT_EQ (strip.paints, 0);

    strip.startTimer (5);
    EXPECT_TRUE (test::waitUntil ([&] { return strip.paints == 1; }));

    // The same value again, so the running timer finds no change and the count stays at 1.
    strip.setValue (1.0f);
    test::runMessageLoopFor (timeToRepaintMs);
    // The count must be read before the pixel, because taking the snapshot paints the strip once
    // more.
    EXPECT_EQ (strip.paints, 1);
    EXPECT_EQ (getPixel (strip, 5, 5), Colours::blue);

    strip.active = false;
    // An inactive strip is drawn in grey, so the blue frame loses its saturation.
    EXPECT_EQ (getPixel (strip, 5, 5).getSaturation(), 0.0f);
}

//==============================================================================
TEST (TempoBox, TheTempoIsDraggedTypedAndResetAndEveryoneHearsOfIt)
{
    struct Listener : XLVTempoBoxComponent::TempoListener
    {
        void tempoChanged (float newBpm) override { bpm = newBpm; }

        float bpm = 0.0f;
    };

    Listener listener;
    auto calledBackBpm = 0.0f;
    XLVTempoBoxComponent box;
    box.tempoListener = &listener;
    box.onTempoChanged = [&] (float bpm) { calledBackBpm = bpm; };
    box.image.setImage (Image (Image::ARGB, 40, 50, true));
    box.setSize (100, 50);
    const test::Window window (box);

    // Relies on the label being the second child. The cast to a reference throws if that order
    // changes, and so fails the test at once.
    auto& label = dynamic_cast<Label&> (*box.getChildComponent (1));
    EXPECT_EQ (label.getBounds(), Rectangle<int> (40, 17, 50, 30));

    // The tempo must agree in three places: the text, the listener and the callback.
    const auto expectTempo = [&] (int bpm)
    {
        EXPECT_EQ (label.getText(), String (bpm));
        EXPECT_EQ (listener.bpm, (float) bpm);
        EXPECT_EQ (calledBackBpm, (float) bpm);
    };

    // Both have been told of the initial 120 before any input.
    expectTempo (120);

    test::drag (label, { 0, -15 });
    // Dragging up raises the tempo. Here 15 pixels of 60 add a quarter of 959, so 359.75 is
    // rounded to 360.
    expectTempo (roundToInt (120 + 959 * 15 / 60.0));

    // This point is on the box but left of the label, which starts at 40, so a double click
    // outside the text must open the editor too.
    test::doubleClick (box, { 10, 10 });
    test::type ("87");
    test::pressReturn();
    expectTempo (87);

    const test::HeldKeys ctrl (ModifierKeys::ctrlModifier);
    test::click (label);
    expectTempo (120);
}

//==============================================================================
using PanelSizes = XLV::ConcertinaPanel::PanelSizes;

std::vector<int> getSizes (const PanelSizes& sizes)
{
    std::vector<int> result;

    for (const auto& panel : sizes.panels)
        result.push_back (panel.size);

    return result;
}

TEST (Concertina, OpenPanelsShareSpareHeightAndTheLastGivesWayFirst)
{
    // The three numbers of a panel are its size, minimum and maximum.
    const PanelSizes equal { { { 50, 20, 100 }, { 50, 20, 100 } } };
    // The 60 to spare are split evenly. At 60 the last panel first shrinks to its minimum of 20,
    // and the first gives up the other 10. At 10 both stay at their minimum and overflow, and at
    // 500 both stop at their maximum and leave 300 unused.
    EXPECT_EQ (getSizes (equal.fittedInto (160)), std::vector ({ 80, 80 }));
    EXPECT_EQ (getSizes (equal.fittedInto (60)), std::vector ({ 40, 20 }));
    EXPECT_EQ (getSizes (equal.fittedInto (10)), std::vector ({ 20, 20 }));
    EXPECT_EQ (getSizes (equal.fittedInto (500)), std::vector ({ 100, 100 }));

    // A collapsed panel gets only what the open ones have not taken after four rounds of sharing: of 24, the first
    // panel takes its 10, and the second takes 12, 1, 0 and 0.
    const PanelSizes mixed { { { 50, 20, 60 }, { 50, 20, 100 }, { 20, 20, 100 } } };
    EXPECT_EQ (getSizes (mixed.fittedInto (144)), std::vector ({ 60, 63, 21 }));
    // Of the 80 to spare, the open panels take 10 and 50 to reach their maximum, and the collapsed
    // one gets the remaining 20.
    EXPECT_EQ (getSizes (mixed.fittedInto (200)), std::vector ({ 60, 100, 40 }));
}

TEST (Concertina, AResizedPanelMovesThoseAboveItFirst)
{
    const PanelSizes sizes { { { 50, 20, 100 }, { 50, 20, 100 }, { 50, 20, 100 } } };

    // The 20 that the middle panel gains come from the one above it, and the one below keeps its
    // 50.
    EXPECT_EQ (getSizes (sizes.withResizedPanel (1, 70, 150)), std::vector ({ 30, 70, 50 }));
    // The request is cut to the maximum of 100. The panel above can give only 30 before it reaches
    // its minimum, so the one below gives the other 20.
    EXPECT_EQ (getSizes (sizes.withResizedPanel (1, 999, 150)), std::vector ({ 20, 100, 30 }));
    // The first panel has none above it. It stops at its minimum of 20, and the 30 set free go to
    // the last panel.
    EXPECT_EQ (getSizes (sizes.withResizedPanel (0, 0, 150)), std::vector ({ 20, 50, 80 }));
    // With no height to share out, the size is taken as it is, beyond the maximum, and the others
    // are left alone.
    EXPECT_EQ (getSizes (sizes.withResizedPanel (1, 999, 0)), std::vector ({ 50, 999, 50 }));
}

TEST (Concertina, TogglingExpandsAPanelAndThenCollapsesIt)
{
    Component upper, lower, stranger;
    XLV::ConcertinaPanel concertina;
    EXPECT_EQ (concertina.getFirstPanel(), nullptr);

    concertina.setSize (100, 200);
    concertina.addPanel (upper, 20, 1000);
    concertina.addPanel (lower, 20, 1000);
    EXPECT_EQ (concertina.getFirstPanel(), &upper);
    EXPECT_FALSE (concertina.toggleExpanded (&stranger));

    // The area is converted to the concertina's coordinates, and the wait keeps the message loop
    // running so that the animation can go on.
    const auto settlesAt = [&] (Component& panel, Rectangle<int> area)
    { return test::waitUntil ([&] { return concertina.getLocalArea (&panel, panel.getLocalBounds()) == area; }); };

    EXPECT_TRUE (concertina.toggleExpanded (&upper));
    EXPECT_EQ (upper.getHeight(), 0) << "the change is animated";
    // Two headers of 20 leave 160 of the 200, starting below the first header.
    EXPECT_TRUE (settlesAt (upper, { 0, 20, 100, 160 }));

    EXPECT_TRUE (concertina.toggleExpanded (&upper));
    // Collapsing the upper panel hands its height to the lower one, which now starts below both
    // headers.
    EXPECT_TRUE (settlesAt (lower, { 0, 40, 100, 160 }));

    concertina.setSize (80, 100);
    // Checked without a wait: a resize takes effect at once, and 100 less two headers leaves 60.
    EXPECT_EQ (lower.getLocalBounds(), Rectangle<int> (80, 60));
}
} // namespace

#include "tests/gui/product/editor/EditorTest.h"
#include "tests/support/HostWindow.h"

#include <optional>

namespace
{
/** Whether a host holds the editor's events back, as a race in its run loop can at any moment. */
class SizeMenu : public EditorTest, public testing::WithParamInterface<bool>
{
protected:
    static juce::Component* findMenu()
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        return modal != nullptr && modal->getName() == "menu" ? modal : nullptr;
    }

    /** Goes straight down from the size button onto the item, in a few quick steps, as a hand does. */
    static void slideDownOnto (const juce::Component& item, juce::Point<int> from)
    {
        constexpr int steps = 4;
        constexpr int stepMs = 30;
        const auto to = juce::Point (from.x, item.getScreenBounds().getCentreY());

        for (int step = 1; step <= steps; ++step)
        {
            test::runMessageLoopFor (stepMs);
            test::moveTo (item, item.getLocalPoint (nullptr, from + (to - from) * step / steps));
        }
    }
};

TEST_P (SizeMenu, StaysOpenAsThePointerMovesInAtOnceAndAppliesTheChosenSize)
{
    // The menu checks the pointer and the focus twenty times a second, so this outlasts several of its checks.
    constexpr int lingerMs = 300;
    const std::array<std::pair<const char*, int>, 3> sizes {
        { { "Small", 998 }, { "Medium", 1123 }, { "Large", 1248 } }
    };

    open();
    std::optional<test::HeldBackEvents> heldBack;

    if (GetParam())
        heldBack.emplace();

    // Each try leaves the editor at the next size, so every size opens the menu in turn, just after a resize.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const auto& [name, width] = sizes[(size_t) (attempt + 1) % sizes.size()];
        SCOPED_TRACE (juce::String (attempt) + " choosing " + name + " at width " + juce::String (editor->getWidth()));

        click (spot::size);
        ASSERT_TRUE (test::waitUntil ([] { return findMenu() != nullptr; }));
        juce::Component::SafePointer<juce::Component> menu (findMenu());

        auto* item = menu->getChildComponent ((attempt + 1) % (int) sizes.size());
        ASSERT_NE (item, nullptr);
        slideDownOnto (*item, panel().localPointToGlobal (spot::size));
        test::runMessageLoopFor (lingerMs);
        ASSERT_TRUE (menu != nullptr && menu->isVisible()) << "the menu closed by itself";

        test::press();
        test::release();
        ASSERT_TRUE (test::waitUntil ([] { return findMenu() == nullptr; }));
        EXPECT_EQ (editor->getWidth(), width);
        EXPECT_EQ (editor->sizeComboBox.getSelectedId(), (attempt + 1) % (int) sizes.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P (Events, SizeMenu, testing::Values (false, true),
                          [] (const auto& instance)
                          { return instance.param ? "HeldBackByTheHost" : "DeliveredAtOnce"; });

/** The editor beside a host's window, which takes the focus just after each menu appears, as a host's answer to the
    click that opened it does.
*/
class SizeMenuInAHost : public EditorTest
{
protected:
    void SetUp() override { open(); }

    void openByTap()
    {
        const auto shownBefore = host.getPopups().getShown();
        test::tap (panel(), spot::size);
        ASSERT_TRUE (test::waitUntil ([&] { return host.getPopups().getShown() > shownBefore; }));
    }

    juce::String describeClosing() const
    {
        return "the menu closed by itself after " + juce::String (host.getPopups().getLastLifeMs(), 1) + " ms";
    }

    test::HostWindow host;
};

TEST_F (SizeMenuInAHost, StaysOpenAfterATapWhileTheHostTakesTheFocus)
{
    // The menu looks at the focus twenty times a second, and closes at the first look that finds it gone.
    constexpr int lookMs = 400;
    host.takeFocusAfterEachPopup();

    for (int attempt = 0; attempt < 20; ++attempt)
    {
        SCOPED_TRACE (attempt);
        const auto hiddenBefore = host.getPopups().getHidden();

        openByTap();
        test::runMessageLoopFor (lookMs);
        ASSERT_EQ (host.getPopups().getFocusMoves(), attempt + 1) << "the host did not take the focus";
        ASSERT_EQ (host.getPopups().getHidden(), hiddenBefore) << describeClosing();
        EXPECT_TRUE (editor->sizeComboBox.isPopupActive());

        test::pressEscape();
        ASSERT_TRUE (test::waitUntil ([&] { return host.getPopups().getHidden() > hiddenBefore; }));
        ASSERT_TRUE (test::waitUntil ([this] { return ! editor->sizeComboBox.isPopupActive(); }));
    }
}

TEST_F (SizeMenuInAHost, ClosesWhenTheFocusGoesToAnotherProgramOnceTheMenuIsUp)
{
    openByTap();
    test::runMessageLoopFor ((int) XLV::FocusHold::holdMs + 200);
    const auto hiddenBefore = host.getPopups().getHidden();

    host.takeFocus();
    EXPECT_TRUE (test::waitUntil ([&] { return host.getPopups().getHidden() > hiddenBefore; }));
    EXPECT_TRUE (test::waitUntil ([this] { return ! editor->sizeComboBox.isPopupActive(); }));
}

using SizeMenuToggle = EditorTest;

TEST_F (SizeMenuToggle, EachClickOnTheSizeButtonOpensOrClosesTheMenuInTurn)
{
    open();

    for (const bool opens : { true, false, true })
    {
        SCOPED_TRACE (opens ? "opening" : "closing");
        click (spot::size);
        test::runMessageLoopFor (300);
        EXPECT_EQ (editor->sizeComboBox.isPopupActive(), opens);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent() != nullptr, opens);
    }
}

TEST_F (SizeMenuToggle, AClickWithoutAPressOpensTheMenuThatAPressClosed)
{
    // Above the combo box that the menu hangs from, so that the press passes on to the button once the menu is gone.
    constexpr spot::Point buttonTop { spot::size.x, 36 };

    open();
    auto* sizeButton = findAt<juce::XLVImageButton> (buttonTop).at (0);

    click (spot::size);
    ASSERT_TRUE (test::waitUntil ([this] { return editor->sizeComboBox.isPopupActive(); }));
    click (buttonTop);
    ASSERT_TRUE (test::waitUntil ([this] { return ! editor->sizeComboBox.isPopupActive(); }));

    // As Return on the focused button, or a screen reader's press, gives it.
    sizeButton->triggerClick();
    EXPECT_TRUE (test::waitUntil ([this] { return editor->sizeComboBox.isPopupActive(); }));
}
} // namespace

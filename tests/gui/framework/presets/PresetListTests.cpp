/*
 * Builds preset menus from folders on disk and compares each one, written out as a line of text,
 * with the expected line. A test first shapes the fixture's tree with extra presets, stray files
 * or links, then builds the menu and describes it, so order, ticks, nesting and omissions are
 * checked together.
 */
#include "gui/framework/presets/PresetList.h"

#include "tests/gui/framework/presets/PresetsFixture.h"
#include "tests/support/Sandbox.h"

namespace
{
/** The whole tree on a line: sub-menus in brackets, "*" after what is ticked and "!" after what is disabled. */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray texts;

    // The iterator stays on one level; the recursion below goes into sub-menus, which is what puts
    // their items inside the brackets.
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();
        texts.add (item.text + (item.isTicked ? "*" : "") + (item.isEnabled ? "" : "!")
                   + (item.subMenu != nullptr ? " [" + describe (*item.subMenu) + "]" : ""));
    }

    return texts.joinIntoString (", ");
}

struct PresetListTest : test::PresetsFixture
{
    juce::PopupMenu build (const XLV::PresetList::Bank& bank, const XLV::PresetList::Options& options = {})
    {
        juce::PopupMenu menu;
        // One list serves several builds in a test, so it is reset before each.
        list.reset (options);
        list.addDefaultPreset (menu);
        list.addBank (bank, menu);
        return menu;
    }

    XLV::PresetList list { model };
};

TEST_F (PresetListTest, ListsFoldersFirstInNaturalOrderAndTicksTheWayToTheCurrentPreset)
{
    // Pads comes before Empty, so the hidden "_01" still counts in the order, while a preset keeps
    // its prefix and the ".2" in its name. Broken, Foreign and the .bak copy must not be listed.
    addPreset ("Factory/_01 Pads/Deep/_05 Dusk v1.2");
    addPreset ("Factory/dub");
    folder.getChildFile ("Factory/Empty").createDirectory();
    preset ("Factory/Broken").replaceWithText ("not XML");
    preset ("Factory/Foreign").replaceWithText ("<another_product/>");
    preset ("Factory/Echo 2").copyFileTo (folder.getChildFile ("Factory/Echo 2.bak"));
    load ("Factory/_01 Pads/Deep/_05 Dusk v1.2");

    const juce::String bank = "Factory Presets [Pads* [Deep* [_05 Dusk v1.2*], Wide], Empty! [], dub, Echo 2, Echo 10]";
    EXPECT_EQ (describe (build (XLV::PresetList::factoryBank)), "Default, " + bank);

    preset ("Default").deleteFile();
    EXPECT_EQ (describe (build (XLV::PresetList::factoryBank)), bank);
    // A bank whose folder does not exist still shows, as a disabled empty sub-menu.
    EXPECT_EQ (describe (build ({ "Missing", "Nothing" })), "Nothing! []");
}

TEST_F (PresetListTest, CanFollowOrderPrefixesAndAttributesInstead)
{
    // By name A would precede B and this folder would follow Live; the order attributes and the
    // prefix reverse both.
    addPreset ("User/Z_01 First/A", 0, "order='2'");
    addPreset ("User/Z_01 First/B", 0, "order='1'");

    EXPECT_EQ (describe (build (XLV::PresetList::userBank, { .naturalSortOrder = false })),
               "Default, User Presets [First [B, A], Live* [Mine*, Other]]");
}

TEST_F (PresetListTest, FollowsLinksExceptBackIntoAFolderThatItIsInside)
{
    const auto shared = addPreset (test::Sandbox::getScratchFolder().getFullPathName() + "/Guest").getParentDirectory();
    const auto live = folder.getChildFile ("User/Live");

    // Shared leads out of the tree and is followed. Back and Top lead to folders that the listing
    // is already inside, and following them would never end.
    ASSERT_TRUE (shared.createSymbolicLink (live.getChildFile ("Shared"), false));
    ASSERT_TRUE (live.createSymbolicLink (shared.getChildFile ("Back"), false));
    ASSERT_TRUE (folder.createSymbolicLink (live.getChildFile ("Top"), false));

    EXPECT_EQ (describe (build (XLV::PresetList::userBank)),
               "Default, User Presets [Live* [Shared [Guest], Mine*, Other]]");
}

TEST_F (PresetListTest, AnItemImageGoesOnPresetsButNotOnFolders)
{
    const auto menu = build (XLV::PresetList::userBank, { .itemImage = juce::Image (juce::Image::RGB, 4, 4, true) });
    juce::StringArray decorated;

    // Searches sub-menus as well, so User Presets and Live would appear in the result if they
    // carried the image.
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        if (const auto& item = items.getItem(); item.image != nullptr && item.customComponent != nullptr)
            decorated.add (item.text);

    EXPECT_EQ (decorated.joinIntoString (", "), "Default, Mine, Other");
}
} // namespace

/*
 * Walks the bank folders and builds menu items, recording each preset's id and path in
 * presetEntries as it goes. The order of that array is the order of the menu, so loadItem can find
 * a file by id and step can move to a neighbour. A new menu starts with reset, followed by the
 * default preset and the banks in the order they should appear.
 */
#include "gui/framework/presets/PresetList.h"

#include "gui/framework/presets/CustomComponent.h"
#include "gui/framework/presets/PresetFiles.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/PresetOrdering.h"

#include <algorithm>

namespace XLV
{
namespace
{
// JUCE's NaturalFileComparator minds case off Windows, and asks the disk at every comparison.
bool naturalPathLess (const juce::File& a, const juce::File& b)
{
    return a.getFullPathName().compareNatural (b.getFullPathName(), false) < 0;
}
} // namespace

// Ids are derived from the number of entries, so clearing them starts the numbering at 1 again and
// makes the ids of an earlier menu meaningless.
void PresetList::reset (Options newOptions)
{
    options = std::move (newOptions);
    presetEntries.clear();
}

void PresetList::addDefaultPreset (juce::PopupMenu& menu)
{
    if (const auto file = model.getDefaultPresetFile(); file.existsAsFile())
        addPresetItem (file, menu);
}

void PresetList::addBank (const Bank& bank, juce::PopupMenu& menu, bool isShown)
{
    juce::PopupMenu bankMenu;

    // The folder is read even for a hidden bank, because this is what enters its presets for
    // stepping. A missing folder leaves the sub-menu empty.
    if (const auto folder = getChildNamed (model.getPresetsFolder(), bank.folderName); folder.isDirectory())
        addBankSubMenus (folder, bankMenu);

    if (isShown)
        menu.addSubMenu (bank.menuText, std::move (bankMenu));
}

void PresetList::loadItem (int itemId)
{
    const auto entry = std::ranges::find (presetEntries, itemId, &PresetMenuEntry::itemId);

    if (entry != presetEntries.end())
        model.loadPreset (juce::File (entry->path), true);
}

void PresetList::step (int distance)
{
    const auto current = findPresetIndex (model.currentPresetFile.getFullPathName());

    // Stepping stops at both ends and does not wrap: with 5 presets, +1 from index 4 gives 5,
    // which is not below 5, so nothing loads. An unlisted current preset gives -1 and also stops
    // here.
    if (current >= 0 && juce::isPositiveAndBelow (current + distance, presetEntries.size()))
        model.loadPreset (juce::File (presetEntries[current + distance].path), false);
}

void PresetList::addBankSubMenus (const juce::File& folder, juce::PopupMenu& menu)
{
    for (const auto& subFolder : sorted (PresetFiles::findSubFolders (folder)))
    {
        juce::PopupMenu subMenu;
        addBankSubMenus (subFolder, subMenu);

        // True at any depth, so each folder on the way to the current preset is ticked.
        const auto holdsCurrentPreset = model.currentPresetFile.isAChildOf (subFolder);
        menu.addSubMenu (juce::getPresetDisplayName (subFolder.getFileName()), std::move (subMenu), true, juce::Image(),
                         holdsCurrentPreset);
    }

    for (const auto& file : sorted (folder.findChildFiles (juce::File::findFiles, false)))
        if (model.isValidPresetFile (file))
            addPresetItem (file, menu);
}

void PresetList::addPresetItem (const juce::File& file, juce::PopupMenu& menu)
{
    juce::PopupMenu::Item item (file.getFileNameWithoutExtension());
    // Has to come before the entry is added below, since the id depends on the size of the array.
    item.itemID = getNextItemId();
    item.isTicked = model.isCurrentPreset (file);

    if (options.itemImage.isValid())
    {
        item.customComponent = new juce::CustomComponent;
        item.image = std::make_unique<juce::DrawableImage> (options.itemImage);
    }

    presetEntries.add ({ item.itemID, file.getFullPathName() });
    menu.addItem (std::move (item));
}

juce::Array<juce::File> PresetList::sorted (juce::Array<juce::File> files) const
{
    std::stable_sort (files.begin(), files.end(), options.naturalSortOrder ? naturalPathLess : juce::presetFileLess);
    return files;
}

// With 1000 to 1005 reserved, the 999th preset gets 999 and the 1000th gets 1000 + 6 = 1006. An
// empty range has length 0 and changes nothing.
int PresetList::getNextItemId() const
{
    const auto id = presetEntries.size() + 1;
    return id < options.reservedIds.getStart() ? id : id + options.reservedIds.getLength();
}

int PresetList::findPresetIndex (const juce::String& path) const
{
    // Searching from the end finds the last of several equal paths. If the default preset also
    // lies in a bank, stepping goes on from its place there and not from the top of the menu.
    for (auto index = presetEntries.size(); --index >= 0;)
        if (presetEntries.getReference (index).path == path)
            return index;

    return -1;
}
} // namespace XLV

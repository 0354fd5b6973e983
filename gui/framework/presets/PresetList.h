#pragma once

#include "gui/framework/presets/PresetMenuEntry.h"
#include "processor/framework/PresetManagerModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace XLV
{
/** Turns the preset folders into menu items, and keeps those presets in menu order so that a chosen item or a step
    leads back to a file. Message thread only.
*/
class PresetList
{
public:
    struct Bank
    {
        const char* folderName;
        const char* menuText;
    };

    static constexpr Bank factoryBank { juce::PresetManagerModel::factoryFolderName, "Factory Presets" };
    static constexpr Bank userBank { juce::PresetManagerModel::userFolderName, "User Presets" };

    struct Options
    {
        /** Otherwise by order prefix and "order" attribute. Folders come first either way. */
        bool naturalSortOrder = true;

        /** When valid, every preset's item carries it in place of its text. */
        juce::Image itemImage {};

        /** The ids of the menu's own commands, which the presets' ids pass over. */
        juce::Range<int> reservedIds {};
    };

    explicit PresetList (juce::PresetManagerModel& modelToUse) : model (modelToUse) {}

    /** Forgets the listed presets, ready for a new menu. */
    void reset (Options newOptions);

    void addDefaultPreset (juce::PopupMenu& menu);

    /** Reads every file of the bank. Its presets can be stepped through even when its sub-menu is not shown. */
    void addBank (const Bank& bank, juce::PopupMenu& menu, bool isShown = true);

    /** Loads the item's preset even when it is the current one. Any other id is ignored. */
    void loadItem (int itemId);

    /** Loads the preset that lies this many places from the current one, if both are listed. */
    void step (int distance);

private:
    void addBankSubMenus (const juce::File& folder, juce::PopupMenu& menu);
    void addPresetItem (const juce::File& file, juce::PopupMenu& menu);
    juce::Array<juce::File> sorted (juce::Array<juce::File> files) const;
    int getNextItemId() const;
    int findPresetIndex (const juce::String& path) const;

    juce::PresetManagerModel& model;
    Options options;
    juce::Array<PresetMenuEntry> presetEntries;

    JUCE_DECLARE_NON_COPYABLE (PresetList)
};
} // namespace XLV

#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The user's GUI settings: read from their file on construction, written back by `save`. Message thread only.
    Whatever else the file holds is kept.
*/
class XLVPluginSettings
{
public:
    static constexpr int defaultGuiSize = 2;

    explicit XLVPluginSettings (juce::File file);

    int getGuiSize();
    void setGuiSize (int id);

    /** Creates the file and its folders as needed. A failure leaves the previous file as it was. */
    bool save() const;

    juce::ValueTree settings { "settings" };
    const juce::File settingsFile;

private:
    juce::ValueTree getGuiSettings() { return settings.getOrCreateChildWithName (guiId, nullptr); }

    const juce::Identifier guiId { "gui" }, sizeId { "size" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVPluginSettings)
};

#pragma once

#include "tests/support/DialogScript.h"
#include "tests/support/TestProcessor.h"

#include <gmock/gmock.h>

#include <map>

namespace test
{
/** A processor with a small presets folder, in which each preset is told from the others by its level:

    Default (10), Factory/_01 Pads/Wide (20), Factory/Echo 2 (21), Factory/Echo 10 (22), User/Live/Mine (30) and
    User/Live/Other (31). Mine is current.
*/
struct PresetsFixture : testing::Test
{
    static constexpr int editedLevel = 77;

    /** Each file and folder below the presets folder, with its contents. */
    using Snapshot = std::map<std::string, std::string>;

    explicit PresetsFixture (const juce::String& extension = "xlvpreset");

    /** The path lacks its extension, and is taken from the presets folder unless it is absolute. */
    juce::File preset (const juce::String& path) const;
    juce::File addPreset (const juce::String& path, int level = 0, const juce::String& rootAttributes = {}) const;
    void load (const juce::String& path);
    void edit();

    int getLevel() const;
    static int readLevel (const juce::File& file);
    Snapshot takeSnapshot() const;

    static void expectSaveError (DialogScript& script);

    /** Fills in a dialog's bank and, when it has one, its preset name. */
    static std::function<void (juce::AlertWindow&)> enter (const juce::String& bank, const juce::String& name = {});

    TestProcessor processor;
    juce::PresetManagerModel& model = *processor.presetModel;
    const juce::File folder = model.getPresetsFolder();
};
} // namespace test

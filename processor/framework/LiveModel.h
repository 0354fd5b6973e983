#pragma once

#include "common/Relaxed.h"
#include "processor/framework/UserFileModel.h"

#include <array>

namespace juce
{
/** A performer's live set: groups of scenes, each of which names a preset.
    Message thread, except that the audio thread may move the cursor.
*/
class LiveModel : public XLV::UserFileModel
{
public:
    static constexpr int numGroups = 10;
    static constexpr int numScenes = 6;
    static constexpr int noScene = -1;

    struct Scene
    {
        File preset;
        int id = 0;
    };

    struct Group
    {
        std::array<Scene, numScenes> scenes;
        int id = 0;
        String description { "Untitled group" };
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void sceneActivated (int sceneIndex, int groupIndex) = 0;
        virtual void groupSelected (int /*groupIndex*/) {}
    };

    LiveModel (const File& defaultScenePreset, const String& product, const String& company);

    File getLiveFolder() const { return getFolder(); }

    /** No file if either index is out of range. */
    File getScenePreset (int groupIndex, int sceneIndex) const;

    /** Ignores an index out of range, a scene whose preset is missing and the scene that is active already. */
    void activateScene (int groupIndex, int sceneIndex, bool notify);

    /** Moves the cursor by a number of groups, and stops at either end. */
    void moveSelectedGroup (int distance) noexcept;

    ValueTree toValueTree() const override;
    ValueTree toValueTreeAfterMerging (const ValueTree&) const override;

    /** Groups and scenes that the tree does not mention keep their contents. */
    void fromValueTree (const ValueTree&) override;

    // The navigation cursor.
    Relaxed<int> selectedGroup { 0 };
    Relaxed<int> selectedScene { noScene };

    Relaxed<int> activeGroup { 0 };
    Relaxed<int> activeScene { noScene };

    ListenerList<Listener> listeners;
    using Groups = std::array<Group, numGroups>;
    Groups groups;
};
} // namespace juce

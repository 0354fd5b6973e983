/*
 * Keeps a grid of preset files by group and scene, a cursor over the groups and the scene that is
 * active, and converts the grid to and from a tree. Reading overlays a tree on the groups at hand,
 * with each id used as an array index; loading does this to the model itself and merging to a
 * copy. The cursor and the active scene are not written to the tree.
 */
#include "processor/framework/LiveModel.h"

#include "processor/framework/FileNames.h"

namespace juce
{
namespace
{
constexpr auto rootTag = "live";
constexpr auto groupsTag = "groups";
constexpr auto idKey = "id";
constexpr auto descriptionKey = "description";
constexpr auto presetKey = "preset";

/** The group or scene at that index, or null. */
template <typename Items>
auto* findAt (Items& items, int index)
{
    return isPositiveAndBelow (index, items.size()) ? &items[static_cast<size_t> (index)] : nullptr;
}

void readGroup (LiveModel::Group& group, const ValueTree& tree)
{
    // A group in the tree sets this in any case, so one without the property leaves the
    // description empty.
    group.description = tree[descriptionKey];

    // An id outside 0 to 5 matches no scene and is passed over.
    for (const auto& child : tree)
        if (auto* scene = findAt (group.scenes, child[idKey]))
            scene->preset = XLV::getFileAtStoredPath (child[presetKey]);
}

void readGroups (LiveModel::Groups& groups, const ValueTree& tree)
{
    for (const auto& child : tree.getChildWithName (groupsTag))
        if (auto* group = findAt (groups, child[idKey]))
            readGroup (*group, child);
}

ValueTree writeGroup (const LiveModel::Group& group)
{
    ValueTree tree ("group", { { idKey, group.id }, { descriptionKey, group.description } });

    // A scene without a preset is written too, with an empty path, which reads back as no file.
    for (const auto& scene : group.scenes)
        tree.appendChild ({ "scene", { { idKey, scene.id }, { presetKey, scene.preset.getFullPathName() } } }, nullptr);

    return tree;
}

ValueTree writeGroups (const LiveModel::Groups& groups)
{
    ValueTree list (groupsTag);

    for (const auto& group : groups)
        list.appendChild (writeGroup (group), nullptr);

    return list;
}
} // namespace

LiveModel::LiveModel (const File& defaultScenePreset, const String& product, const String& company)
    : UserFileModel (company, product, "Live", "xlvliveset")
{
    // Ids equal the array positions, which is what lets `readGroups` and `readGroup` find their
    // place again.
    for (int groupId = 0; auto& group : groups)
    {
        group.id = groupId++;

        for (int sceneId = 0; auto& scene : group.scenes)
            scene = { defaultScenePreset, sceneId++ };
    }
}

File LiveModel::getScenePreset (int groupIndex, int sceneIndex) const
{
    if (const auto* group = findAt (groups, groupIndex))
        if (const auto* scene = findAt (group->scenes, sceneIndex))
            return scene->preset;

    return {};
}

void LiveModel::activateScene (int groupIndex, int sceneIndex, bool notify)
{
    const auto isActive = groupIndex == activeGroup && sceneIndex == activeScene;

    if (isActive || ! getScenePreset (groupIndex, sceneIndex).existsAsFile())
        return;

    activeGroup = groupIndex;
    activeScene = sceneIndex;
    selectedGroup = groupIndex;
    selectedScene = sceneIndex;

    if (notify)
        listeners.call ([=] (Listener& listener) { listener.sceneActivated (sceneIndex, groupIndex); });
}

void LiveModel::moveSelectedGroup (int distance) noexcept
{
    // From group 9, a distance of 1 gives 10, which is held at 9.
    const auto group = jlimit (0, numGroups - 1, selectedGroup + distance);
    selectedGroup = group;
    // A scene is selected only when the cursor is in the active group.
    selectedScene = group == activeGroup ? activeScene.get() : noScene;
}

ValueTree LiveModel::toValueTree() const
{
    return createRoot (rootTag, writeGroups (groups));
}

ValueTree LiveModel::toValueTreeAfterMerging (const ValueTree& tree) const
{
    auto merged = groups;
    readGroups (merged, tree);
    return createRoot (rootTag, writeGroups (merged));
}

void LiveModel::fromValueTree (const ValueTree& tree)
{
    readGroups (groups, tree);
}
} // namespace juce

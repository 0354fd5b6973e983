#pragma once

// Hosts' sessions and users' files hold these texts, so none of them may change.

namespace XLV::ProductInfo
{
inline constexpr auto companyName = "Velmoris";
inline constexpr auto productName = "Velmoris Drovanel";
inline constexpr auto version = "1.0.0";
} // namespace XLV::ProductInfo

/** What a MIDI mapping of the live-navigation type can do. */
namespace XLV::LiveTargets
{
inline constexpr auto scene = "liveScene";
inline constexpr auto previousGroup = "livePrevGroup";
inline constexpr auto nextGroup = "liveNextGroup";
} // namespace XLV::LiveTargets

/** The names in the state tree. Its children are the parameters and one "extras" child with the framework's keys. */
namespace XLV::StateKeys
{
inline constexpr auto childType = "PARAM";
inline constexpr auto id = "id";
inline constexpr auto value = "value";

/** The id of the extras child. */
inline constexpr auto additionalData = "additional_data";

inline constexpr auto presetPath = "preset_path";
inline constexpr auto presetChanged = "preset_changed";
inline constexpr auto presetVersion = "preset_version";
inline constexpr auto scene = "paramScene";
inline constexpr auto sceneGroup = "paramSceneGroup";
inline constexpr auto guiLastView = "gui_last_view";
inline constexpr auto inputMode = "input_mode";
inline constexpr auto lastLiveSetFile = "last_live_set_file";
inline constexpr auto lastMidiMappingsFile = "last_midi_mappings_file";

// The values of `presetChanged`.
inline constexpr auto changed = "changed";
inline constexpr auto notChanged = "not_changed";

// Reserved for products that need them.
inline constexpr auto inputGain = "paramIn";
inline constexpr auto impulseResponse1Path = "ir_1_path";
inline constexpr auto impulseResponse2Path = "ir_2_path";
inline constexpr auto impulseResponse1Buffer = "ir_1_buffer";
inline constexpr auto impulseResponse2Buffer = "ir_2_buffer";
} // namespace XLV::StateKeys

#pragma once

#include <array>
#include <string_view>

/// The save-slot screen: a plain level of interface only, with one slot panel per save slot and a fourth,
/// on the working document, for developers. It plays the main-menu music and leads to the hub.
namespace lvl_load {

/// The screen's level scene.
inline constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_load/lvl_load";
/// The screen's description.
inline constexpr std::string_view LEVEL_INFO = "res://elements/levels/lvl_info_load";
/// The player's slots, one panel each.
inline constexpr std::array<const char*, 3> SLOTS{"slot_1", "slot_2", "slot_3"};
/// The developers' panel, shown only with the debug interface on.
inline constexpr const char* DEBUG_SLOT = "slot_debug";

}  // namespace lvl_load

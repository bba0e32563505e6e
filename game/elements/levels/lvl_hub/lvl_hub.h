#pragma once

#include <string_view>

/// The hub's level scene and description, and the welcome area it makes.
namespace lvl_hub {

inline constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_hub/lvl_hub";
inline constexpr std::string_view LEVEL_INFO = "res://elements/levels/lvl_info_hub";
inline constexpr std::string_view WELCOME_SCENE_PATH =
    "res://elements/levels/lvl_hub/hub_elements/hub_welcome";
/// The hub's game pack: camera rig, stage and objects controllers, player and coin counter.
inline constexpr std::string_view PACK_SCENE_PATH = "res://elements/levels/lvl_hub/hub_pack";

}  // namespace lvl_hub

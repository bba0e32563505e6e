#pragma once

#include <string_view>

/// The pooled enemy shot scenes the shooters ask for by path.
namespace enemy_shot_scenes {

/// The ordinary straight shot.
constexpr std::string_view BASIC = "res://elements/enemy/projectiles/proj_basic/proj_enemy_basic";
/// The ordinary shot that also moves with the camera.
constexpr std::string_view BASIC_FOLLOW_SCREEN =
    "res://elements/enemy/projectiles/proj_basic/proj_enemy_basic_follow_screen";
/// The heavy shot.
constexpr std::string_view SUPER = "res://elements/enemy/projectiles/proj_super/proj_enemy_super";
/// The heavy shot that also moves with the camera.
constexpr std::string_view SUPER_FOLLOW_SCREEN =
    "res://elements/enemy/projectiles/proj_super/proj_enemy_super_follow_screen";
/// The member shot of a constellation.
constexpr std::string_view BASIC_COSTELLATION =
    "res://elements/enemy/projectiles/proj_basic/proj_enemy_basic_costellation";
/// The shot whose speed its tag shares.
constexpr std::string_view BASIC_GLOBAL =
    "res://elements/enemy/projectiles/proj_basic/proj_enemy_basic_global";

}  // namespace enemy_shot_scenes

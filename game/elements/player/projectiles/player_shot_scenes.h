#pragma once

#include <string_view>

/// The scenes of the player's shots and automatic attacks, and the colour weapons that fire them, all made
/// in player_shot_scenes.cpp.
namespace player_shot_scenes {

// Views of string literals, which live as long as the program, so a copy of the view can be kept
// without copying the text. `inline` lets several source files include the header and still share
// one definition.
inline constexpr std::string_view HOLD_BLUE = "res://elements/player/projectiles/hold_blue/proj_hold_blue";
inline constexpr std::string_view HOLD_YELLOW =
    "res://elements/player/projectiles/hold_yellow/proj_hold_yellow";
inline constexpr std::string_view HOLD_GREEN = "res://elements/player/projectiles/hold_green/proj_hold_green";
inline constexpr std::string_view HOLD_RED = "res://elements/player/projectiles/hold_red/proj_hold_red";
// A second scene in the folder of `HOLD_RED`; only the last part of the path tells them apart.
inline constexpr std::string_view HOLD_RED_BOUNCE =
    "res://elements/player/projectiles/hold_red/proj_hold_red_bounce";
inline constexpr std::string_view TAP_BLUE = "res://elements/player/projectiles/tap_blue/proj_tap_blue";
inline constexpr std::string_view TAP_GREEN = "res://elements/player/projectiles/tap_green/proj_tap_green";
inline constexpr std::string_view TAP_GREEN_SHOT =
    "res://elements/player/projectiles/tap_green/proj_tap_green_shot";
inline constexpr std::string_view TAP_RED = "res://elements/player/projectiles/tap_red/proj_tap_red";
inline constexpr std::string_view TAP_RED_EXPLOSION =
    "res://elements/player/projectiles/tap_red/proj_tap_red_explosion";
inline constexpr std::string_view TAP_YELLOW = "res://elements/player/projectiles/tap_yellow/proj_tap_yellow";
/// The flash every player shot leaves where it ends.
inline constexpr std::string_view HIT_EFFECT = "res://elements/vfx/vfx_create_shot/vfx_create_shot";
inline constexpr std::string_view EXTRA_BALL = "res://elements/player/projectiles/extra/proj_extra_ball";
inline constexpr std::string_view EXTRA_BALL_SHOT = "res://elements/player/projectiles/extra/proj_extra_shot";
/// One anchor of a finger's ring that an extra ball chases.
inline constexpr std::string_view EXTRA_MARKER = "res://elements/player/projectiles/extra/extra_marker";
inline constexpr std::string_view MAGIC_MISSILE =
    "res://elements/player/projectiles/magic/proj_magic_missile";
inline constexpr std::string_view REVENGE = "res://elements/player/projectiles/revenge/proj_revenge";
// Lies under `player/heal`, not with the projectiles, so a change of the projectile folder does
// not touch it.
inline constexpr std::string_view HEAL_ORB = "res://elements/player/heal/emergency_healing_element";

// Same type as the shot paths above: passing `HOLD_BLUE` where `WEAPON_HOLD_BLUE` is meant still
// compiles and names the projectile's scene, not the weapon's.
inline constexpr std::string_view WEAPON_HOLD_BLUE = "res://elements/player/weapons/weapon_hold_blue";
inline constexpr std::string_view WEAPON_HOLD_YELLOW = "res://elements/player/weapons/weapon_hold_yellow";
inline constexpr std::string_view WEAPON_HOLD_GREEN = "res://elements/player/weapons/weapon_hold_green";
inline constexpr std::string_view WEAPON_HOLD_RED = "res://elements/player/weapons/weapon_hold_red";
inline constexpr std::string_view WEAPON_TAP_BLUE = "res://elements/player/weapons/weapon_tap_blue";
inline constexpr std::string_view WEAPON_TAP_GREEN = "res://elements/player/weapons/weapon_tap_green";
inline constexpr std::string_view WEAPON_TAP_RED = "res://elements/player/weapons/weapon_tap_red";
inline constexpr std::string_view WEAPON_TAP_YELLOW = "res://elements/player/weapons/weapon_tap_yellow";

}  // namespace player_shot_scenes

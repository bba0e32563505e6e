#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/systems/level/level_cmd_utils.h"

class Holdable;
class PlayerWeapon;
class Task;

/// The powerup button scenes: hold buttons that give a weapon of a colour (a `Task_AddWeapon` holding that
/// colour's weapon scene) or step a weapon level (a `Task_PlayerEffect`), dressed by their powerup graphic.
class PowerupButtons {
public:
    /// A weapon button and the weapon it gives.
    struct WeaponButton {
        std::string_view scene;   ///< the button scene
        std::string_view weapon;  ///< the weapon scene inside its task
    };
    /// Every weapon button, holds then taps, blue, green, red, yellow.
    static constexpr std::array<WeaponButton, 8> WEAPON_BUTTONS{{
        {Level_Cmd_Utils::HOLD_BLUE, "res://elements/player/weapons/weapon_hold_blue"},
        {Level_Cmd_Utils::HOLD_GREEN, "res://elements/player/weapons/weapon_hold_green"},
        {Level_Cmd_Utils::HOLD_RED, "res://elements/player/weapons/weapon_hold_red"},
        {Level_Cmd_Utils::HOLD_YELLOW, "res://elements/player/weapons/weapon_hold_yellow"},
        {Level_Cmd_Utils::TAP_BLUE, "res://elements/player/weapons/weapon_tap_blue"},
        {Level_Cmd_Utils::TAP_GREEN, "res://elements/player/weapons/weapon_tap_green"},
        {Level_Cmd_Utils::TAP_RED, "res://elements/player/weapons/weapon_tap_red"},
        {Level_Cmd_Utils::TAP_YELLOW, "res://elements/player/weapons/weapon_tap_yellow"},
    }};
    /// The upgrade buttons' icons.
    static constexpr std::string_view ICON_FIRE_RATE = "res://elements/icons/icon_fire_rate";
    static constexpr std::string_view ICON_WARMUP = "res://elements/icons/icon_warmup";
    static constexpr std::string_view ICON_HOLD_LEVEL_UP = "res://elements/icons/icon_hold_level_up";

    /// A powerup button that starts `task` when its hold finishes, once, and then goes; a weapon task
    /// gives the button its weapon's look.
    static std::unique_ptr<Holdable> make_button(std::unique_ptr<Task> task);
    /// A powerup button that gives `weapon` (none: a button whose task has nothing to give).
    static std::unique_ptr<Holdable> make_weapon_button(std::unique_ptr<PlayerWeapon> weapon);
};

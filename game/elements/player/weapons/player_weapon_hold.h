#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon.h"

class PlayerWeaponLevel;

/// A hold weapon: every finger that presses nothing accumulates time in its body's `holdValue` and fires
/// the level that the hold potential selects each time the accumulated time passes the level's interval.
class PlayerWeaponHold : public eng::Clones<PlayerWeaponHold, PlayerWeapon> {
public:
    PlayerWeaponHold() { type = WeaponType::HOLD; }

    /// The hold weapon that only touches, which the hub and the in-level shop give.
    static constexpr std::string_view TOUCH_ONLY_SCENE_PATH =
        "res://elements/player/weapons/weapon_hold_touch_only";

    /// Interval factor, sampled at the fire-rate level; none reads as 1.
    std::shared_ptr<eng::Curve> hold_interval_multiplier_per_fire_rate_level;

    /// The level child at `n` (from 0): the last past the end, the first for negative `n`, none without
    /// levels.
    PlayerWeaponLevel* find_level(int n) const;
    /// The level children in child order.
    std::vector<PlayerWeaponLevel*> get_levels() const;
    /// Prepares a new finger's accumulator: its first shot comes about 0.1 s of accumulated time after it
    /// touches down.
    void start_hold(const Player::Touch& touch) const;
    /// Accumulates and fires for one finger in one frame.
    void hold(const Player::Touch& touch, PlayerToken* token, const Player::PlayerState& state, double delta);
    /// Each finger's share of the firing when `n` fingers are down: 1/n + clamp(n - 1, 0, 100)/25. No
    /// finger counts as one.
    static float get_amount_touches_multiplier(int n);

    // See PlayerWeapon::_get_max_level
    int _get_max_level() const override { return int(get_levels().size()); }

private:
    bool _interval_reported = false;
};

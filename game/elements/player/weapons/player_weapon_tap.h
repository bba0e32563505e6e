#pragma once

#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon.h"

class PlayerWeaponLevel;

/// A tap weapon: a tap fires its first level. Its cost is the price of one tap and its share of the tap
/// bar's capacity.
class PlayerWeaponTap : public eng::Clones<PlayerWeaponTap, PlayerWeapon> {
public:
    PlayerWeaponTap() { type = WeaponType::TAP; }

    float _tap_cost = 20.0f;  ///< price of one tap, and this weapon's share of the bar

    float get_tap_cost() const { return _tap_cost; }
    /// Its first level child, or none.
    PlayerWeaponLevel* get_weapon_level() const;
    /// Fires the first level on time; the body and the count of fingers are not used.
    void tap(const Player::Touch& touch, PlayerToken* token, int amountTouches);
};

/*
 * Fires a tap through the first child that is a level, looked up anew each time; without one the
 * tap does nothing.
 */
#include "game/elements/player/weapons/player_weapon_tap.h"

#include "game/elements/player/weapons/player_weapon_level.h"

PlayerWeaponLevel* PlayerWeaponTap::get_weapon_level() const {
    for (eng::Node* child : get_children())
        if (auto* level = dynamic_cast<PlayerWeaponLevel*>(child)) return level;
    return nullptr;
}

void PlayerWeaponTap::tap(const Player::Touch& touch, PlayerToken*, int) {
    if (PlayerWeaponLevel* level = get_weapon_level()) level->shoot(touch, 0.0);
}

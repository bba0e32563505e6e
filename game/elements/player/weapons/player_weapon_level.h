#pragma once

#include "engine/scene/node_3d.h"
#include "game/elements/player/player.h"

/// One firing level of a weapon: turns one firing into shots. Its 3-D children are its markers.
class PlayerWeaponLevel : public eng::Clones<PlayerWeaponLevel, eng::Node3D> {
public:
    double holdInterval = 0.25;  ///< seconds between hold shots at fire-rate multiplier 1

    /// Fires the level once for the touch `from`, `advanced_time` seconds late.
    void shoot(const Player::Touch& from, double advanced_time) { _shoot(from, advanced_time); }

protected:
    /// The level's own firing; the base fires nothing.
    virtual void _shoot(const Player::Touch& /*from*/, double /*advanced_time*/) {}
};

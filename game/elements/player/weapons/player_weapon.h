#pragma once

#include "engine/scene/node.h"

/// A weapon of the player: the root of a weapon's scene, a hold weapon or a tap weapon.
class PlayerWeapon : public eng::Clones<PlayerWeapon, eng::Node> {
public:
    /// The two kinds of weapon, in this order.
    enum class WeaponType { HOLD, TAP };

    WeaponType type = WeaponType::HOLD;  ///< a hold weapon or a tap weapon
};

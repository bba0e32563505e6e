#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// The piercing shot of the blue tap weapon: an area flying at a fixed velocity in its own axes (plus one
/// in world axes) that hits every body it passes through, each hit with a cluster of effects sized by its
/// damage, and goes back to the pool when it leaves the screen (its scene's visibility notifier).
class Player_Projectile_TapForward : public eng::Clones<Player_Projectile_TapForward, eng::Area3D> {
public:
    eng::Vector3 projectileVelocityRelative{0, 0, 100};  ///< in the shot's own axes, units per second
    eng::Vector3 projectileVelocityAbsolute{0, 0, 100};  ///< in world axes
    eng::Vector3 camera_multiplier{1, 0, 1};             ///< share of the camera movement added
    float amountDamage = 4.0f;
    std::shared_ptr<eng::PackedScene> vfxHit;  ///< the effect of each hit
    float vfxHitRadius = 0.5f;                 ///< the circle the effects are spread on
    bool scores = true;
    bool recover_mana = false;  ///< its hits refill the tap bar

    // Bonus
    std::shared_ptr<UpgradeInfo> bonus_resource;  ///< the upgrade whose level adds damage
    float damage_per_bonus = 0.0f;

    /// The amount of one hit with the upgrade bonus.
    float get_damage() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void hit(eng::Node3D* body);
};

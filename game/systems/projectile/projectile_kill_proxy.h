#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/elements/enemy/projectiles/projectile_killable.h"

/// Stands in the group "enemy_projectile" for a projectile that ends in its own way: clearing the enemy
/// shots reaches it, and its scene wires `killed_projectile` to that ending.
class ProjectileKillProxy : public eng::Clones<ProjectileKillProxy, eng::Node>, public ProjectileKillable {
public:
    /// The shots are being cleared.
    eng::Signal<> killed_projectile;

    // See ProjectileKillable::projectile_kill
    void projectile_kill() override { killed_projectile.emit(); }
};

#pragma once

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class DamageArea;

/// The burst of the red tap shot: a damage area laid on the ground ("DamageArea", whose own fields set
/// the hit) that leaves hit effects on every victim. It hurts for `damage_seconds`, then its area is deleted
/// (`cancel_damage`), and it frees itself after `life_seconds`: a burst without its area is no use to the
/// pool, which makes a fresh one for the next shot.
class Player_Projectile_TapRedExplosion : public eng::Clones<Player_Projectile_TapRedExplosion, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> vfx_hit;  ///< the effect of each hit
    double damage_seconds = 0.15;               ///< how long it hurts
    double life_seconds = 0.5;                  ///< how long it shows

    /// Deletes the damage area: the burst deals no more damage.
    void cancel_damage();
    /// The damage area, while it has one.
    DamageArea* get_damage_area() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    double _age = 0.0;
};

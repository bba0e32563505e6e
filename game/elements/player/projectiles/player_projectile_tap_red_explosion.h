#pragma once

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class DamageArea;

/// The burst of the red tap shot: a damage area laid on the ground ("DamageArea", whose own fields set
/// the hit) that leaves hit effects on every victim. Its scene decides how long it hurts.
class Player_Projectile_TapRedExplosion : public eng::Clones<Player_Projectile_TapRedExplosion, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> vfx_hit;  ///< the effect of each hit

    /// Deletes the damage area: the burst deals no more damage.
    void cancel_damage();
    /// The damage area, while it has one.
    DamageArea* get_damage_area() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
};

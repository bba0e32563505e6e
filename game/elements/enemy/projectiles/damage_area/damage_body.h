#pragma once

#include "engine/core/signal.h"
#include "engine/physics/physics_body_3d.h"

/// A body that hits whatever lies under it, every physics frame while the contact lasts: the victim's
/// immunity window sets the rate.
class DamageBody : public eng::Clones<DamageBody, eng::PhysicsBody3D> {
public:
    // Damage
    int amountDamage = 1;       ///< amount of every hit
    int maxCollisions = 1;      ///< contacts tested per frame
    bool scores = false;        ///< its hits score
    bool recover_mana = false;  ///< its hits refill the tap bar

    /// A hit was accepted.
    eng::Signal<> onDamaged;

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;
};

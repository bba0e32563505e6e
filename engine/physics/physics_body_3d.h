#pragma once

#include <optional>

#include "engine/math/transform3d.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/kinematic_collision_3d.h"

namespace eng {

/// Base of the bodies: what areas see as bodies, and what moves by motion tests that stop at the bodies on
/// the layers of its mask (areas never stop it).
class PhysicsBody3D : public CollisionObject3D {
public:
    /// Moves the body by `motion` until it meets a body. `test_only` leaves it where it is. `safe_margin` is
    /// how close counts as touching: the body is first pushed out of what lies closer, and contacts within it
    /// are reported. With `recovery_as_collision`, that push counts as a collision. Empty when nothing was
    /// met.
    std::optional<KinematicCollision3D> move_and_collide(Vector3 motion, bool test_only = false,
                                                         float safe_margin = 0.001f,
                                                         bool recovery_as_collision = false,
                                                         int max_collisions = 1);
    /// Whether the body placed at `from` would meet a body moving by `motion` (it stays where it is); fills
    /// `collision` when given and met.
    bool test_move(const Transform3D& from, Vector3 motion, KinematicCollision3D* collision = nullptr,
                   float safe_margin = 0.001f, bool recovery_as_collision = false, int max_collisions = 1);

protected:
    PhysicsBody3D() : CollisionObject3D(false) {}
    PhysicsBody3D(const PhysicsBody3D& other) = default;
};

}  // namespace eng

#pragma once

#include "engine/physics/collision_object_3d.h"

namespace eng {

/// Base of the bodies: what areas see as bodies and what motion tests stop at.
class PhysicsBody3D : public CollisionObject3D {
protected:
    PhysicsBody3D() : CollisionObject3D(false) {}
    PhysicsBody3D(const PhysicsBody3D& other) = default;
};

}  // namespace eng

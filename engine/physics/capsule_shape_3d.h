#pragma once

#include "engine/physics/round_shape_3d.h"

namespace eng {

/// A capsule along the node's y axis; `height` includes both caps.
class CapsuleShape3D : public ResourceClones<CapsuleShape3D, RoundShape3D> {
public:
    CapsuleShape3D() : CapsuleShape3D(0.5f, 2.0f) {}
    /// A capsule of the given radius and total height (at least twice the radius).
    CapsuleShape3D(float radius, float height) : ResourceClones(radius, height) {}

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;
};

}  // namespace eng

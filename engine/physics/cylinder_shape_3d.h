#pragma once

#include "engine/physics/round_shape_3d.h"

namespace eng {

/// A cylinder along the node's y axis.
class CylinderShape3D : public ResourceClones<CylinderShape3D, RoundShape3D> {
public:
    CylinderShape3D() : CylinderShape3D(0.5f, 2.0f) {}
    /// A cylinder of the given radius and height.
    CylinderShape3D(float radius, float height) : ResourceClones(radius, height) {}

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;
};

}  // namespace eng

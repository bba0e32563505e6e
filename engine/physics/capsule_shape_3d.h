#pragma once

#include "engine/physics/shape_3d.h"

namespace eng {

/// A capsule along the node's y axis; `height` includes both caps.
class CapsuleShape3D : public ResourceClones<CapsuleShape3D, Shape3D> {
public:
    CapsuleShape3D() = default;
    /// A capsule of the given radius and total height (at least twice the radius).
    CapsuleShape3D(float radius, float height);

    float get_radius() const { return _radius; }
    void set_radius(float radius);
    float get_height() const { return _height; }
    void set_height(float height);

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace eng

#pragma once

#include "engine/physics/shape_3d.h"

namespace eng {

/// A sphere centred on its node (a scaled sphere keeps the scale of its x axis).
class SphereShape3D : public ResourceClones<SphereShape3D, Shape3D> {
public:
    SphereShape3D() = default;
    /// A sphere of the given radius.
    explicit SphereShape3D(float radius);

    float get_radius() const { return _radius; }
    void set_radius(float radius);

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace eng

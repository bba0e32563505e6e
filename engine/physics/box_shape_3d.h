#pragma once

#include "engine/physics/shape_3d.h"

namespace eng {

/// A box centred on its node.
class BoxShape3D : public ResourceClones<BoxShape3D, Shape3D> {
public:
    BoxShape3D() = default;
    /// A box of the given full size.
    explicit BoxShape3D(Vector3 size);

    /// Full extent along each axis.
    Vector3 get_size() const { return _size; }
    void set_size(Vector3 size);

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;

private:
    Vector3 _size{1, 1, 1};
};

}  // namespace eng

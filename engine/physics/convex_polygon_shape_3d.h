#pragma once

#include <vector>

#include "engine/physics/shape_3d.h"

namespace eng {

/// The convex hull of a set of points in the node's space.
class ConvexPolygonShape3D : public ResourceClones<ConvexPolygonShape3D, Shape3D> {
public:
    ConvexPolygonShape3D() = default;
    /// The hull of `points`.
    explicit ConvexPolygonShape3D(std::vector<Vector3> points);

    const std::vector<Vector3>& get_points() const { return _points; }
    void set_points(std::vector<Vector3> points);

    // See Shape3D::make_bullet_shape
    std::shared_ptr<btCollisionShape> make_bullet_shape(Vector3 scale) const override;

private:
    std::vector<Vector3> _points;
};

}  // namespace eng

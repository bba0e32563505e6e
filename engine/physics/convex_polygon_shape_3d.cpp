#include "engine/physics/convex_polygon_shape_3d.h"

#include <btBulletCollisionCommon.h>

namespace eng {

namespace {
// Bullet grows a hull by its margin; a thin one keeps the hull where its points say.
constexpr float kHullMargin = 0.001f;
}  // namespace

ConvexPolygonShape3D::ConvexPolygonShape3D(std::vector<Vector3> points) : _points(std::move(points)) {}

void ConvexPolygonShape3D::set_points(std::vector<Vector3> points) {
    _points = std::move(points);
    changed.emit();
}

std::shared_ptr<btCollisionShape> ConvexPolygonShape3D::make_bullet_shape(Vector3 scale) const {
    if (_points.empty()) return nullptr;
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vector3& p : _points) hull->addPoint(btVector3(p.x, p.y, p.z), false);
    hull->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace eng

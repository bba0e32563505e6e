#include "engine/physics/cylinder_shape_3d.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace eng {

namespace {
// Bullet keeps the margin inside the cylinder; small ones need a thinner one.
constexpr float kMaxMargin = 0.04f;
}  // namespace

CylinderShape3D::CylinderShape3D(float radius, float height) : _radius(radius), _height(height) {
    assert(radius >= 0 && height >= 0);
}

void CylinderShape3D::set_radius(float radius) {
    assert(radius >= 0);
    _radius = radius;
    changed.emit();
}

void CylinderShape3D::set_height(float height) {
    assert(height >= 0);
    _height = height;
    changed.emit();
}

std::shared_ptr<btCollisionShape> CylinderShape3D::make_bullet_shape(Vector3 scale) const {
    const float radius = _radius * std::abs(scale.x);
    const float half_height = 0.5f * _height * std::abs(scale.y);
    auto cylinder = std::make_shared<btCylinderShape>(btVector3(radius, half_height, radius));
    cylinder->setMargin(std::min(kMaxMargin, 0.25f * std::min(radius, half_height)));
    return cylinder;
}

}  // namespace eng

#include "engine/physics/capsule_shape_3d.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace eng {

CapsuleShape3D::CapsuleShape3D(float radius, float height) : _radius(radius), _height(height) {
    assert(radius >= 0 && height >= 0);
}

void CapsuleShape3D::set_radius(float radius) {
    assert(radius >= 0);
    _radius = radius;
    changed.emit();
}

void CapsuleShape3D::set_height(float height) {
    assert(height >= 0);
    _height = height;
    changed.emit();
}

std::shared_ptr<btCollisionShape> CapsuleShape3D::make_bullet_shape(Vector3 scale) const {
    const float radius = _radius * std::abs(scale.x);
    const float height = _height * std::abs(scale.y);
    // Bullet measures the straight part only; a capsule shorter than its caps is a sphere.
    return std::make_shared<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace eng

/*
 * Keeps a sphere's radius and builds a Bullet sphere from it on request; a new radius is stored
 * before `changed` is emitted, so handlers read the new value.
 */
#include "engine/physics/sphere_shape_3d.h"

#include <cassert>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace eng {

SphereShape3D::SphereShape3D(float radius) : _radius(radius) {
    assert(radius >= 0);
}

void SphereShape3D::set_radius(float radius) {
    assert(radius >= 0);
    _radius = radius;
    changed.emit();
}

std::shared_ptr<btCollisionShape> SphereShape3D::make_bullet_shape(Vector3 scale) const {
    return std::make_shared<btSphereShape>(_radius * std::abs(scale.x));
}

}  // namespace eng

#include "engine/physics/capsule_shape_3d.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace eng {

std::shared_ptr<btCollisionShape> CapsuleShape3D::make_bullet_shape(Vector3 scale) const {
    const float radius = _radius * std::abs(scale.x);
    const float height = _height * std::abs(scale.y);
    // Bullet measures the straight part only; a capsule shorter than its caps is a sphere.
    return std::make_shared<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace eng

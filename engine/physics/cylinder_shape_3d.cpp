#include "engine/physics/cylinder_shape_3d.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace eng {

namespace {
// Bullet keeps the margin inside the cylinder; small ones need a thinner one.
constexpr float kMaxMargin = 0.04f;
}  // namespace

std::shared_ptr<btCollisionShape> CylinderShape3D::make_bullet_shape(Vector3 scale) const {
    const float radius = _radius * std::abs(scale.x);
    const float half_height = 0.5f * _height * std::abs(scale.y);
    auto cylinder = std::make_shared<btCylinderShape>(btVector3(radius, half_height, radius));
    cylinder->setMargin(std::min(kMaxMargin, 0.25f * std::min(radius, half_height)));
    return cylinder;
}

}  // namespace eng

#include "engine/physics/box_shape_3d.h"

#include <algorithm>
#include <cassert>

#include <btBulletCollisionCommon.h>

namespace eng {

namespace {
// Bullet keeps the margin inside the box; thin boxes need a thinner one.
constexpr float kMaxMargin = 0.04f;
}  // namespace

BoxShape3D::BoxShape3D(Vector3 size) : _size(size) {
    assert(size.x >= 0 && size.y >= 0 && size.z >= 0);
}

void BoxShape3D::set_size(Vector3 size) {
    assert(size.x >= 0 && size.y >= 0 && size.z >= 0);
    _size = size;
    changed.emit();
}

std::shared_ptr<btCollisionShape> BoxShape3D::make_bullet_shape(Vector3 scale) const {
    const Vector3 half = (_size * scale).abs() * 0.5f;
    auto box = std::make_shared<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(std::min(kMaxMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace eng

/*
 * Checks and stores the two sizes; each setter emits `changed` after storing, so a listener that
 * rebuilds reads the new size.
 */
#include "engine/physics/round_shape_3d.h"

#include <cassert>

namespace eng {

RoundShape3D::RoundShape3D(float radius, float height) : _radius(radius), _height(height) {
    assert(radius >= 0 && height >= 0);
}

void RoundShape3D::set_radius(float radius) {
    assert(radius >= 0);
    _radius = radius;
    changed.emit();
}

void RoundShape3D::set_height(float height) {
    assert(height >= 0);
    _height = height;
    changed.emit();
}

}  // namespace eng

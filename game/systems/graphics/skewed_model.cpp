/*
 * Shears a model by rewriting only its basis y axis, derived from x and z, which stay untouched;
 * repeated frames therefore give the same shear instead of adding up.
 */
#include "game/systems/graphics/skewed_model.h"

#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"

namespace {

// The frame's z axis turned about its x axis.
eng::Vector3 turned_z(const eng::Basis& frame, float degrees) {
    return frame.z_axis().rotated(frame.x_axis().normalized(), eng::deg_to_rad(degrees));
}

}  // namespace

void SkewedModel::set_y_axis(eng::Vector3 y) {
    const eng::Basis frame = get_basis();
    set_basis(eng::Basis(frame.x_axis(), y, frame.z_axis()));
}

void SkewedModel::_ready() {
    // At the default 45 degrees, z turns by -135.
    set_y_axis(eng::Vector3::UP * addUpVector + turned_z(get_basis(), -(90.0f + angle)));
}

void SkewedModel::_process(double) {
    if (calculateEveryFrame) set_y_axis(turned_z(get_basis(), -180.0f + angle));
}

/*
 * Builds quaternions that turn one direction toward another, either all the way or by one frame's
 * share.
 */
#include "game/systems/math/quaternion_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"
#include "game/systems/math/math.h"

eng::Quaternion QuaternionUtils::from_to_rotation(eng::Vector3 from, eng::Vector3 to) {
    if (from.is_zero_approx() || to.is_zero_approx()) return eng::Quaternion::IDENTITY;
    eng::Vector3 axis = from.cross(to);
    // A vanishing cross product means parallel or opposite vectors, and the dot product's sign
    // tells which.
    if (axis.is_zero_approx()) {
        if (from.dot(to) > 0) return eng::Quaternion::IDENTITY;
        axis = Math::vector3_orthogonal(from);
    }
    return eng::Quaternion(axis.normalized(), from.angle_to(to));
}

eng::Quaternion QuaternionUtils::linear_rotation(eng::Vector3 now, eng::Vector3 target, eng::Vector3 axis,
                                                 float delta, float max_angle_deg, float snap_angle_deg) {
    const float angle = now.signed_angle_to(target, axis);
    const float max_angle = eng::deg_to_rad(max_angle_deg);
    float step = std::clamp(angle, -max_angle, max_angle) * delta;
    // The threshold is compared with this frame's step, not the remaining angle: 4 degrees at
    // delta 0.1 is a step of 0.4, so a snap of 0.5 turns all 4.
    if (std::abs(step) < eng::deg_to_rad(snap_angle_deg)) step = angle;
    return eng::Quaternion(axis.normalized(), step);
}

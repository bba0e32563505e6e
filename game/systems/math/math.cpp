/*
 * Provides stateless vector and quaternion rotations plus a damped smoothing step whose velocity
 * the caller carries from one call to the next.
 */
#include "game/systems/math/math.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"

eng::Basis Math::apply_quaternion_to_basis(const eng::Basis& basis, const eng::Quaternion& quat) {
    return eng::Basis(quat.xform(basis.x_axis()), quat.xform(basis.y_axis()), quat.xform(basis.z_axis()));
}

eng::Quaternion Math::get_quaternion_rotation_between(eng::Vector3 u, eng::Vector3 v) {
    // Opposite vectors sum to zero, which leaves no half vector to normalise; a zero w with a unit
    // axis is a half turn.
    if (u == -v) {
        const eng::Vector3 axis = vector3_orthogonal(u).normalized();
        return eng::Quaternion(axis.x, axis.y, axis.z, 0.0f);
    }
    // The half vector lies at half the angle, so the dot and cross products give its cosine and
    // sine directly. For a 90 degree turn, w is cos 45, about 0.707.
    const eng::Vector3 half = (u + v).normalized();
    const eng::Vector3 axis = u.cross(half);
    return eng::Quaternion(axis.x, axis.y, axis.z, u.dot(half));
}

eng::Vector3 Math::vector3_orthogonal(eng::Vector3 v) {
    const float x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
    eng::Vector3 other;
    // Crossing with the axis of the smallest component keeps the result away from zero. For (3, 1,
    // 2) that is up, giving (-2, 0, 3), which is not unit length, so callers normalise it.
    if (x < y)
        other = x < z ? eng::Vector3(1, 0, 0) : eng::Vector3::FORWARD;
    else
        other = y < z ? eng::Vector3::UP : eng::Vector3::FORWARD;
    return v.cross(other);
}

eng::Vector3 Math::vector3_rotate_to(eng::Vector3 from, eng::Vector3 to, float maxAngle) {
    // Exactly equal vectors answer zero, which callers read as "nothing to turn".
    if (from == to) return eng::Vector3();
    if (from.is_zero_approx() || to.is_zero_approx()) return from;
    const float angle = std::min(from.angle_to(to), eng::deg_to_rad(maxAngle));
    eng::Vector3 axis = from.normalized().cross(to.normalized());
    if (axis.is_zero_approx()) {
        // Parallel vectors need no turn; opposite ones may turn about any axis orthogonal to `from`.
        if (from.dot(to) > 0) return from;
        axis = vector3_orthogonal(from);
    }
    return from.rotated(axis.normalized(), angle);
}

Math::SmoothDampResult Math::smooth_damp(float current, float target, float currentVelocity, float smoothTime,
                                         float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), the decay over this step.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float max_change = maxSpeed * smoothTime;
    // Limiting the distance to the target limits the speed; the real target stays in goal for the
    // overshoot test below.
    const float change = std::clamp(current - target, -max_change, max_change);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    float velocity = (currentVelocity - omega * temp) * e;
    float value = target + (change + temp) * e;
    if ((goal > current) == (value > goal)) {
        value = goal;
        velocity = 0.0f;
    }
    return {value, velocity};
}

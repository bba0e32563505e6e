#include "engine/math/quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/math/basis.h"

namespace eng {

namespace {

// Below this sine of the angle between two unit vectors their cross product is rounding noise.
constexpr float PARALLEL_EPSILON = 1e-6f;

// A unit vector perpendicular to the unit `v`: crossed with the world axis it leans on least, so the
// result never degenerates.
Vector3 any_perpendicular(Vector3 v) {
    const Vector3 a = v.abs();
    const Vector3 other =
        (a.x <= a.y && a.x <= a.z) ? Vector3::RIGHT : (a.y <= a.z ? Vector3::UP : Vector3::BACK);
    return v.cross(other).normalized();
}

}  // namespace

Quaternion::Quaternion(Vector3 axis, float angle) {
    const float s = std::sin(angle * 0.5f);
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
    w = std::cos(angle * 0.5f);
}

Quaternion Quaternion::shortest_arc(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::ZERO || b == Vector3::ZERO) return IDENTITY;
    // The angle comes from atan2 of the cross and dot products, which stays accurate close to opposite
    // directions where the usual 1 + dot form loses its digits.
    const Vector3 axis = a.cross(b);
    const float sin_angle = axis.length();
    const float cos_angle = a.dot(b);
    if (sin_angle < PARALLEL_EPSILON) {
        if (cos_angle > 0.0f) return IDENTITY;
        const Vector3 half_turn_axis = any_perpendicular(a);
        return {half_turn_axis.x, half_turn_axis.y, half_turn_axis.z, 0.0f};
    }
    // Close to parallel or opposite the cross product carries rounding noise along `a`; a turn about an
    // axis that is not square to `a` would miss `b`, so the axis is made perpendicular again.
    const Vector3 turn_axis = (axis - a * a.dot(axis)).normalized();
    return Quaternion(turn_axis, std::atan2(sin_angle, cos_angle));
}

Quaternion Quaternion::from_euler(Vector3 euler) {
    const Quaternion yaw(Vector3::UP, euler.y);
    const Quaternion pitch(Vector3::RIGHT, euler.x);
    const Quaternion roll(Vector3::BACK, euler.z);
    return yaw * pitch * roll;
}

Vector3 Quaternion::get_euler() const {
    return Basis(*this).get_euler();
}

Quaternion Quaternion::slerp(Quaternion to, float weight) const {
    float cosom = dot(to);
    // q and -q are the same rotation; pick the one on this side for the short way round.
    if (cosom < 0.0f) {
        cosom = -cosom;
        to = -to;
    }
    float scale_from = 1.0f - weight;
    float scale_to = weight;
    // Close quaternions make sin(omega) vanish; a normalised straight blend is exact enough there.
    if (1.0f - cosom > CMP_EPSILON) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        scale_from = std::sin((1.0f - weight) * omega) / sinom;
        scale_to = std::sin(weight * omega) / sinom;
    }
    const Quaternion result{scale_from * x + scale_to * to.x, scale_from * y + scale_to * to.y,
                            scale_from * z + scale_to * to.z, scale_from * w + scale_to * to.w};
    return result.normalized();
}

Quaternion Quaternion::normalized() const {
    const float l = length();
    if (l == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {x / l, y / l, z / l, w / l};
}

float Quaternion::length() const {
    return std::sqrt(length_squared());
}

float Quaternion::angle_to(Quaternion to) const {
    const float d = dot(to);
    return std::acos(clampf(d * d * 2.0f - 1.0f, -1.0f, 1.0f));
}

Vector3 Quaternion::get_axis() const {
    return Vector3(x, y, z).normalized();
}

float Quaternion::get_angle() const {
    return 2.0f * std::acos(clampf(w, -1.0f, 1.0f));
}

Vector3 Quaternion::xform(Vector3 v) const {
    const Vector3 u(x, y, z);
    const Vector3 uv = u.cross(v);
    return v + uv * (2.0f * w) + u.cross(uv) * 2.0f;
}

std::string Quaternion::to_string() const {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "(%g, %g, %g, %g)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << q.to_string();
}

}  // namespace eng

#include "engine/math/basis.h"

#include <cmath>
#include <ostream>

namespace eng {

namespace {

// Below this cosine of the pitch the yaw and the roll turn about the same axis and only their sum counts.
constexpr float GIMBAL_COS_EPSILON = CMP_EPSILON;

// The rotation left once the scale is taken out; a mirrored basis is negated first so that the result
// is a proper rotation.
Basis rotation_part(const Basis& b) {
    Basis r = b.orthonormalized();
    if (b.determinant() < 0.0f) r = r.scaled(-Vector3::ONE);
    return r;
}

Basis from_rotation_and_scale(Quaternion rotation, Vector3 scale) {
    return Basis(rotation).scaled_local(scale);
}

}  // namespace

Basis::Basis(Vector3 axis, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const float t = 1.0f - c;
    const Vector3 k = axis;
    rows[0] = {c + k.x * k.x * t, k.x * k.y * t - k.z * s, k.x * k.z * t + k.y * s};
    rows[1] = {k.x * k.y * t + k.z * s, c + k.y * k.y * t, k.y * k.z * t - k.x * s};
    rows[2] = {k.x * k.z * t - k.y * s, k.y * k.z * t + k.x * s, c + k.z * k.z * t};
}

Basis::Basis(Quaternion q) {
    const float s = 2.0f / q.length_squared();
    const float xs = q.x * s, ys = q.y * s, zs = q.z * s;
    const float wx = q.w * xs, wy = q.w * ys, wz = q.w * zs;
    const float xx = q.x * xs, xy = q.x * ys, xz = q.x * zs;
    const float yy = q.y * ys, yz = q.y * zs, zz = q.z * zs;
    rows[0] = {1.0f - (yy + zz), xy - wz, xz + wy};
    rows[1] = {xy + wz, 1.0f - (xx + zz), yz - wx};
    rows[2] = {xz - wy, yz + wx, 1.0f - (xx + yy)};
}

Basis Basis::from_euler(Vector3 euler) {
    return Basis(Vector3::UP, euler.y) * Basis(Vector3::RIGHT, euler.x) * Basis(Vector3::BACK, euler.z);
}

Basis Basis::looking_at(Vector3 target_dir, Vector3 up, bool use_model_front) {
    if (target_dir.is_zero_approx()) return IDENTITY;
    Vector3 v_z = target_dir.normalized();
    if (!use_model_front) v_z = -v_z;
    const Vector3 up_n = up.normalized();
    Vector3 v_x = up_n.cross(v_z);
    if (v_x.length_squared() < CMP_EPSILON * CMP_EPSILON) {
        // Looking straight along `up`: take the limit of tilting there from a level view, so that a
        // top-down camera keeps the world's forward at the top of the picture.
        const Vector3 level_front = std::abs(up_n.z) < 0.9f ? Vector3::FORWARD : Vector3::UP;
        const Vector3 fallback_up = v_z.dot(up_n) >= 0.0f ? level_front : -level_front;
        v_x = fallback_up.cross(v_z);
    }
    // Nearly along `up` the cross product is mostly rounding noise; squaring it to the front again keeps
    // the result a rotation.
    v_x = (v_x - v_z * v_z.dot(v_x)).normalized();
    return Basis(v_x, v_z.cross(v_x), v_z);
}

Vector3 Basis::get_euler() const {
    // With R = Ry(y) * Rx(x) * Rz(z):
    //   row 0: cy*cz + sy*sx*sz, cz*sy*sx - cy*sz, cx*sy
    //   row 1: cx*sz,            cx*cz,            -sx
    //   row 2: cy*sx*sz - cz*sy, cy*cz*sx + sy*sz, cx*cy
    // The yaw comes from column Z; pitch and roll are then read from Ry(-y) * R = Rx(x) * Rz(z), which
    // stays exact close to the poles where reading them straight from R loses precision.
    const Basis r = rotation_part(*this);
    const Vector3& m0 = r.rows[0];
    const Vector3& m1 = r.rows[1];
    const Vector3& m2 = r.rows[2];
    if (m0.y == 0.0f && m1.x == 0.0f && m0.z == 0.0f && m2.x == 0.0f && m0.x == 1.0f) {
        // A pure pitch keeps its own angle, even beyond a quarter turn.
        return {std::atan2(-m1.z, m1.y), 0.0f, 0.0f};
    }
    float yaw;
    if (std::hypot(m0.z, m2.z) < GIMBAL_COS_EPSILON) {
        // Looking straight up or down: put the whole turn about Y into the yaw and leave no roll.
        yaw = m1.z < 0.0f ? std::atan2(m0.y, m0.x) : std::atan2(-m0.y, m0.x);
    } else {
        yaw = std::atan2(m0.z, m2.z);
    }
    const float sy = std::sin(yaw);
    const float cy = std::cos(yaw);
    const float pitch = std::atan2(-m1.z, sy * m0.z + cy * m2.z);
    const float roll = std::atan2(sy * m2.y - cy * m0.y, cy * m0.x - sy * m2.x);
    return {pitch, yaw, roll};
}

Quaternion Basis::get_rotation_quaternion() const {
    const Basis r = rotation_part(*this);
    const Vector3& m0 = r.rows[0];
    const Vector3& m1 = r.rows[1];
    const Vector3& m2 = r.rows[2];
    const float trace = m0.x + m1.y + m2.z;
    Quaternion q;
    // Divide by the largest of the four candidates to keep the result accurate for every angle.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m2.y - m1.z) / s, (m0.z - m2.x) / s, (m1.x - m0.y) / s, 0.25f * s};
    } else if (m0.x > m1.y && m0.x > m2.z) {
        const float s = std::sqrt(1.0f + m0.x - m1.y - m2.z) * 2.0f;
        q = {0.25f * s, (m0.y + m1.x) / s, (m0.z + m2.x) / s, (m2.y - m1.z) / s};
    } else if (m1.y > m2.z) {
        const float s = std::sqrt(1.0f + m1.y - m0.x - m2.z) * 2.0f;
        q = {(m0.y + m1.x) / s, 0.25f * s, (m1.z + m2.y) / s, (m0.z - m2.x) / s};
    } else {
        const float s = std::sqrt(1.0f + m2.z - m0.x - m1.y) * 2.0f;
        q = {(m0.z + m2.x) / s, (m1.z + m2.y) / s, 0.25f * s, (m1.x - m0.y) / s};
    }
    return q.normalized();
}

Vector3 Basis::get_scale() const {
    const float mirror = determinant() < 0.0f ? -1.0f : 1.0f;
    return Vector3(x_axis().length(), y_axis().length(), z_axis().length()) * mirror;
}

Basis Basis::rotated(Vector3 axis, float angle) const {
    return Basis(axis, angle) * *this;
}

Basis Basis::orthonormalized() const {
    const Vector3 x = x_axis().normalized();
    Vector3 y = y_axis();
    y = (y - x * x.dot(y)).normalized();
    Vector3 z = z_axis();
    z = (z - x * x.dot(z) - y * y.dot(z)).normalized();
    return Basis(x, y, z);
}

Basis Basis::inverse() const {
    const float det = determinant();
    if (det == 0.0f) return Basis(Vector3::ZERO, Vector3::ZERO, Vector3::ZERO);
    // Each column of the inverse is the cross product of the other two rows, over the determinant.
    const float inv_det = 1.0f / det;
    return Basis(rows[1].cross(rows[2]) * inv_det, rows[2].cross(rows[0]) * inv_det,
                 rows[0].cross(rows[1]) * inv_det);
}

Basis Basis::slerp(const Basis& to, float weight) const {
    const Quaternion rotation = get_rotation_quaternion().slerp(to.get_rotation_quaternion(), weight);
    return from_rotation_and_scale(rotation, get_scale().lerp(to.get_scale(), weight));
}

std::string Basis::to_string() const {
    return "[X: " + x_axis().to_string() + ", Y: " + y_axis().to_string() + ", Z: " + z_axis().to_string() +
           "]";
}

glm::mat3 Basis::to_glm() const {
    return {x_axis().to_glm(), y_axis().to_glm(), z_axis().to_glm()};
}

Basis Basis::from_glm(const glm::mat3& m) {
    return Basis(Vector3::from_glm(m[0]), Vector3::from_glm(m[1]), Vector3::from_glm(m[2]));
}

std::ostream& operator<<(std::ostream& out, const Basis& b) {
    return out << b.to_string();
}

}  // namespace eng

#pragma once

#include <iosfwd>
#include <string>

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector3.h"

namespace eng {

/// A rotation as a unit quaternion (x, y, z, w); composes like the matrices it stands for.
struct Quaternion {
    float x = 0.0f;  ///< Vector part, x.
    float y = 0.0f;  ///< Vector part, y.
    float z = 0.0f;  ///< Vector part, z.
    float w = 1.0f;  ///< Scalar part.

    /// The identity rotation.
    constexpr Quaternion() = default;
    /// A quaternion from its components.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// A turn of `angle` radians about the unit `axis` (counter-clockwise looking down the axis).
    Quaternion(Vector3 axis, float angle);

    static const Quaternion IDENTITY;  ///< No rotation.

    /// The smallest rotation taking the direction of `from` to that of `to`; identity when parallel or
    /// when either is zero, and a half turn about a perpendicular axis when they are opposite.
    static Quaternion shortest_arc(Vector3 from, Vector3 to);
    /// The rotation of Euler angles in radians, order YXZ (yaw, then pitch, then roll in local terms).
    static Quaternion from_euler(Vector3 euler);
    /// Euler angles in radians, order YXZ, pitch in [-PI/2, PI/2].
    Vector3 get_euler() const;

    /// Spherical interpolation along the shorter path.
    Quaternion slerp(Quaternion to, float weight) const;
    /// The opposite rotation (the conjugate; exact for unit quaternions).
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    /// Scaled to unit length; the zero quaternion stays zero.
    Quaternion normalized() const;
    /// Whether the length is 1 within UNIT_EPSILON.
    bool is_normalized() const { return eng::is_equal_approx(length_squared(), 1.0f, UNIT_EPSILON); }
    /// Length of the four components.
    float length() const;
    /// Squared length.
    constexpr float length_squared() const { return dot(*this); }
    /// Four-component dot product.
    constexpr float dot(Quaternion q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
    /// Angle of the rotation between this and `to`, in [0, PI].
    float angle_to(Quaternion to) const;
    /// Unit rotation axis; zero for the identity.
    Vector3 get_axis() const;
    /// Rotation angle in radians, in [0, 2 PI].
    float get_angle() const;
    /// `v` rotated.
    Vector3 xform(Vector3 v) const;

    /// The rotation `q` followed by this one.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    /// `v` rotated.
    Vector3 operator*(Vector3 v) const { return xform(v); }
    /// Composes with `q` on the right.
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
    /// All four components negated (the same rotation).
    constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }
    /// Exact equality of the components.
    constexpr bool operator==(const Quaternion&) const = default;
    /// Whether every component is approximately equal to that of `q` (q and -q are not equal here).
    constexpr bool is_equal_approx(Quaternion q) const {
        return eng::is_equal_approx(x, q.x) && eng::is_equal_approx(y, q.y) && eng::is_equal_approx(z, q.z) &&
               eng::is_equal_approx(w, q.w);
    }

    /// Text "(x, y, z, w)".
    std::string to_string() const;
    /// The glm equivalent.
    glm::quat to_glm() const { return {w, x, y, z}; }
    /// From the glm equivalent.
    static Quaternion from_glm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

inline constexpr Quaternion Quaternion::IDENTITY{0.0f, 0.0f, 0.0f, 1.0f};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace eng

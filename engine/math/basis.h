#pragma once

#include <iosfwd>
#include <string>

#include <glm/mat3x3.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace eng {

/// A 3x3 matrix whose columns are the local X, Y and Z axes; `basis * v` maps local to parent space.
struct Basis {
    /// The three rows; `rows[i][j]` is component i of axis j.
    Vector3 rows[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

    /// The identity.
    constexpr Basis() = default;
    /// A basis from its three axes (the columns).
    constexpr Basis(Vector3 x_axis, Vector3 y_axis, Vector3 z_axis)
        : rows{{x_axis.x, y_axis.x, z_axis.x},
               {x_axis.y, y_axis.y, z_axis.y},
               {x_axis.z, y_axis.z, z_axis.z}} {}
    /// A turn of `angle` radians about the unit `axis` (counter-clockwise looking down the axis).
    Basis(Vector3 axis, float angle);
    /// The rotation of a unit quaternion.
    Basis(Quaternion q);

    static const Basis IDENTITY;  ///< The identity.

    /// The rotation of Euler angles in radians, order YXZ: Ry(y) * Rx(x) * Rz(z).
    static Basis from_euler(Vector3 euler);
    /// A pure scale along the axes.
    static constexpr Basis from_scale(Vector3 scale) {
        return {{scale.x, 0.0f, 0.0f}, {0.0f, scale.y, 0.0f}, {0.0f, 0.0f, scale.z}};
    }
    /// A rotation whose -Z axis points along `target_dir` (+Z with `use_model_front`), Y as close to `up`
    /// as it can be; when the two are parallel another up is chosen, and a zero target gives the identity.
    static Basis looking_at(Vector3 target_dir, Vector3 up = Vector3::UP, bool use_model_front = false);

    /// Axis `i` (0: X, 1: Y, 2: Z).
    constexpr Vector3 get_column(int i) const { return {rows[0][i], rows[1][i], rows[2][i]}; }
    /// Replaces axis `i`.
    constexpr void set_column(int i, Vector3 v) {
        rows[0][i] = v.x;
        rows[1][i] = v.y;
        rows[2][i] = v.z;
    }
    /// The local X axis.
    constexpr Vector3 x_axis() const { return get_column(0); }
    /// The local Y axis.
    constexpr Vector3 y_axis() const { return get_column(1); }
    /// The local Z axis.
    constexpr Vector3 z_axis() const { return get_column(2); }

    /// Euler angles (YXZ, radians) of the rotation part, pitch in [-PI/2, PI/2]; at the poles the roll is 0.
    Vector3 get_euler() const;
    /// The rotation part as a quaternion (a mirrored basis gives the rotation of its negation).
    Quaternion get_rotation_quaternion() const;
    /// Lengths of the axes, all negative when the basis is mirrored.
    Vector3 get_scale() const;
    /// Scaled along the parent axes: from_scale(s) * this.
    constexpr Basis scaled(Vector3 s) const {
        Basis b = *this;
        b.rows[0] *= s.x;
        b.rows[1] *= s.y;
        b.rows[2] *= s.z;
        return b;
    }
    /// Scaled along its own axes: this * from_scale(s).
    constexpr Basis scaled_local(Vector3 s) const {
        Basis b = *this;
        for (Vector3& row : b.rows) row *= s;
        return b;
    }
    /// Rotated about the unit `axis` in parent space: Basis(axis, angle) * this.
    Basis rotated(Vector3 axis, float angle) const;
    /// Axes made unit length and perpendicular (Gram-Schmidt in the order X, Y, Z).
    Basis orthonormalized() const;
    /// The inverse matrix; the zero matrix when the basis is singular (a zero scale has no inverse).
    Basis inverse() const;
    /// The transpose (the inverse of a rotation).
    constexpr Basis transposed() const { return {rows[0], rows[1], rows[2]}; }
    /// The determinant (negative when mirrored).
    constexpr float determinant() const { return rows[0].dot(rows[1].cross(rows[2])); }
    /// Rotation slerped and scale lerped toward `to`.
    Basis slerp(const Basis& to, float weight) const;

    /// `v` mapped from local to parent space.
    constexpr Vector3 xform(Vector3 v) const { return {rows[0].dot(v), rows[1].dot(v), rows[2].dot(v)}; }
    /// `v` mapped from local to parent space.
    constexpr Vector3 operator*(Vector3 v) const { return xform(v); }
    /// Matrix product: `b` applied first.
    constexpr Basis operator*(const Basis& b) const {
        return Basis(xform(b.x_axis()), xform(b.y_axis()), xform(b.z_axis()));
    }
    /// Multiplies by `b` on the right.
    constexpr Basis& operator*=(const Basis& b) { return *this = *this * b; }
    /// Exact equality.
    constexpr bool operator==(const Basis& b) const {
        return rows[0] == b.rows[0] && rows[1] == b.rows[1] && rows[2] == b.rows[2];
    }
    /// Whether every element is approximately equal to that of `b`.
    constexpr bool is_equal_approx(const Basis& b) const {
        return rows[0].is_equal_approx(b.rows[0]) && rows[1].is_equal_approx(b.rows[1]) &&
               rows[2].is_equal_approx(b.rows[2]);
    }

    /// Text "[X: (…), Y: (…), Z: (…)]" listing the axes.
    std::string to_string() const;
    /// The glm equivalent (column-major, same columns).
    glm::mat3 to_glm() const;
    /// From the glm equivalent.
    static Basis from_glm(const glm::mat3& m);
};

inline constexpr Basis Basis::IDENTITY{};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const Basis& b);

}  // namespace eng

#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include <glm/vec3.hpp>

#include "engine/math/math_funcs.h"

namespace eng {

/// A 3-D vector of floats; right-handed, +Y up, -Z forward, +X right.
struct Vector3 {
    float x = 0.0f;  ///< Right component.
    float y = 0.0f;  ///< Up component.
    float z = 0.0f;  ///< Back component (forward is -Z).

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector from its components.
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static const Vector3 ZERO;     ///< (0, 0, 0).
    static const Vector3 ONE;      ///< (1, 1, 1).
    static const Vector3 UP;       ///< (0, 1, 0).
    static const Vector3 DOWN;     ///< (0, -1, 0).
    static const Vector3 LEFT;     ///< (-1, 0, 0).
    static const Vector3 RIGHT;    ///< (1, 0, 0).
    static const Vector3 FORWARD;  ///< (0, 0, -1).
    static const Vector3 BACK;     ///< (0, 0, 1).

    /// Component 0 (x), 1 (y) or 2 (z).
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    /// Component 0 (x), 1 (y) or 2 (z).
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// Component-wise sum.
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    /// Component-wise difference.
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    /// Component-wise product.
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    /// Component-wise quotient.
    constexpr Vector3 operator/(Vector3 v) const { return {x / v.x, y / v.y, z / v.z}; }
    /// Scaled by `s`.
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    /// Divided by `s`.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    /// Negated.
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    /// Adds `v`.
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    /// Subtracts `v`.
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    /// Multiplies component-wise by `v`.
    constexpr Vector3& operator*=(Vector3 v) { return *this = *this * v; }
    /// Divides component-wise by `v`.
    constexpr Vector3& operator/=(Vector3 v) { return *this = *this / v; }
    /// Scales by `s`.
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    /// Divides by `s`.
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Exact equality.
    constexpr bool operator==(const Vector3&) const = default;

    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length (no square root).
    constexpr float length_squared() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vector3 normalized() const;
    /// Whether the length is 1 within UNIT_EPSILON.
    bool is_normalized() const { return eng::is_equal_approx(length_squared(), 1.0f, UNIT_EPSILON); }
    /// Dot product.
    constexpr float dot(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    /// Right-handed cross product.
    constexpr Vector3 cross(Vector3 v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    /// Linear interpolation toward `to`.
    constexpr Vector3 lerp(Vector3 to, float weight) const {
        return {eng::lerp(x, to.x, weight), eng::lerp(y, to.y, weight), eng::lerp(z, to.z, weight)};
    }
    /// Interpolation of angle and length toward `to`; linear when either is zero or they are collinear.
    Vector3 slerp(Vector3 to, float weight) const;
    /// Moved toward `to` by at most `delta`, never past it.
    Vector3 move_toward(Vector3 to, float delta) const;
    /// Shortened to `max_length` when longer.
    Vector3 limit_length(float max_length = 1.0f) const;
    /// Rotated by `angle` radians about the unit `axis` (counter-clockwise looking down the axis).
    Vector3 rotated(Vector3 axis, float angle) const;
    /// Unsigned angle to `to`, in [0, PI].
    float angle_to(Vector3 to) const;
    /// Angle to `to`, positive when the turn is counter-clockwise seen from the tip of `axis`.
    float signed_angle_to(Vector3 to, Vector3 axis) const;
    /// The vector without its component along the unit `normal` (projection onto the plane).
    constexpr Vector3 slide(Vector3 normal) const { return *this - normal * dot(normal); }
    /// Mirrored about the line along the unit `normal`: 2 * normal * dot(normal) - this.
    constexpr Vector3 reflect(Vector3 normal) const { return normal * (2.0f * dot(normal)) - *this; }
    /// Bounced off a surface with the unit `normal`: the negated reflect.
    constexpr Vector3 bounce(Vector3 normal) const { return -reflect(normal); }
    /// Projection onto `onto`; zero when `onto` is zero.
    Vector3 project(Vector3 onto) const;
    /// Unit vector from this point toward `to`.
    Vector3 direction_to(Vector3 to) const { return (to - *this).normalized(); }
    /// Distance to `to`.
    float distance_to(Vector3 to) const { return (to - *this).length(); }
    /// Squared distance to `to`.
    constexpr float distance_squared_to(Vector3 to) const { return (to - *this).length_squared(); }
    /// Component-wise absolute value.
    Vector3 abs() const { return {std::abs(x), std::abs(y), std::abs(z)}; }
    /// Component-wise floor.
    Vector3 floor() const { return {std::floor(x), std::floor(y), std::floor(z)}; }
    /// Component-wise ceiling.
    Vector3 ceil() const { return {std::ceil(x), std::ceil(y), std::ceil(z)}; }
    /// Component-wise rounding, halves away from zero.
    Vector3 round() const { return {std::round(x), std::round(y), std::round(z)}; }
    /// Component-wise sign (-1, 0 or 1).
    constexpr Vector3 sign() const { return {eng::sign(x), eng::sign(y), eng::sign(z)}; }
    /// Component-wise clamp to [min, max].
    constexpr Vector3 clamp(Vector3 min, Vector3 max) const {
        return {clampf(x, min.x, max.x), clampf(y, min.y, max.y), clampf(z, min.z, max.z)};
    }
    /// Component-wise minimum.
    constexpr Vector3 min(Vector3 v) const {
        return {x < v.x ? x : v.x, y < v.y ? y : v.y, z < v.z ? z : v.z};
    }
    /// Component-wise maximum.
    constexpr Vector3 max(Vector3 v) const {
        return {x > v.x ? x : v.x, y > v.y ? y : v.y, z > v.z ? z : v.z};
    }
    /// Whether every component is approximately zero.
    constexpr bool is_zero_approx() const {
        return eng::is_zero_approx(x) && eng::is_zero_approx(y) && eng::is_zero_approx(z);
    }
    /// Whether every component is approximately equal to that of `v`.
    constexpr bool is_equal_approx(Vector3 v) const {
        return eng::is_equal_approx(x, v.x) && eng::is_equal_approx(y, v.y) && eng::is_equal_approx(z, v.z);
    }

    /// Text "(x, y, z)".
    std::string to_string() const;
    /// The glm equivalent.
    constexpr glm::vec3 to_glm() const { return {x, y, z}; }
    /// From the glm equivalent.
    static constexpr Vector3 from_glm(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};

inline constexpr Vector3 Vector3::ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::UP{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::DOWN{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::LEFT{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::FORWARD{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::BACK{0.0f, 0.0f, 1.0f};

/// `v` scaled by `s`.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Vector3 v);

/// A 3-D vector of ints (grid cells).
struct Vector3i {
    int x = 0;  ///< Right component.
    int y = 0;  ///< Up component.
    int z = 0;  ///< Back component.

    /// The zero vector.
    constexpr Vector3i() = default;
    /// A vector from its components.
    constexpr Vector3i(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    static const Vector3i ZERO;  ///< (0, 0, 0).
    static const Vector3i ONE;   ///< (1, 1, 1).

    /// Component 0 (x), 1 (y) or 2 (z).
    constexpr int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    /// Component 0 (x), 1 (y) or 2 (z).
    constexpr int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// Component-wise sum.
    constexpr Vector3i operator+(Vector3i v) const { return {x + v.x, y + v.y, z + v.z}; }
    /// Component-wise difference.
    constexpr Vector3i operator-(Vector3i v) const { return {x - v.x, y - v.y, z - v.z}; }
    /// Component-wise product.
    constexpr Vector3i operator*(Vector3i v) const { return {x * v.x, y * v.y, z * v.z}; }
    /// Component-wise truncating quotient.
    constexpr Vector3i operator/(Vector3i v) const { return {x / v.x, y / v.y, z / v.z}; }
    /// Scaled by `s`.
    constexpr Vector3i operator*(int s) const { return {x * s, y * s, z * s}; }
    /// Divided by `s`, truncating.
    constexpr Vector3i operator/(int s) const { return {x / s, y / s, z / s}; }
    /// Negated.
    constexpr Vector3i operator-() const { return {-x, -y, -z}; }
    /// Adds `v`.
    constexpr Vector3i& operator+=(Vector3i v) { return *this = *this + v; }
    /// Subtracts `v`.
    constexpr Vector3i& operator-=(Vector3i v) { return *this = *this - v; }
    /// Multiplies component-wise by `v`.
    constexpr Vector3i& operator*=(Vector3i v) { return *this = *this * v; }
    /// Divides component-wise by `v`.
    constexpr Vector3i& operator/=(Vector3i v) { return *this = *this / v; }
    /// Scales by `s`.
    constexpr Vector3i& operator*=(int s) { return *this = *this * s; }
    /// Divides by `s`.
    constexpr Vector3i& operator/=(int s) { return *this = *this / s; }
    /// Exact equality.
    constexpr bool operator==(const Vector3i&) const = default;

    /// Squared length.
    constexpr int64_t length_squared() const { return int64_t{x} * x + int64_t{y} * y + int64_t{z} * z; }
    /// Euclidean length.
    float length() const { return std::sqrt(static_cast<float>(length_squared())); }
    /// Component-wise absolute value.
    constexpr Vector3i abs() const { return {x < 0 ? -x : x, y < 0 ? -y : y, z < 0 ? -z : z}; }
    /// Component-wise sign (-1, 0 or 1).
    constexpr Vector3i sign() const { return {eng::sign(x), eng::sign(y), eng::sign(z)}; }
    /// Component-wise minimum.
    constexpr Vector3i min(Vector3i v) const {
        return {x < v.x ? x : v.x, y < v.y ? y : v.y, z < v.z ? z : v.z};
    }
    /// Component-wise maximum.
    constexpr Vector3i max(Vector3i v) const {
        return {x > v.x ? x : v.x, y > v.y ? y : v.y, z > v.z ? z : v.z};
    }
    /// Component-wise clamp to [min, max].
    constexpr Vector3i clamp(Vector3i min_v, Vector3i max_v) const { return max(min_v).min(max_v); }
    /// The float vector with the same components.
    constexpr Vector3 to_vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    /// Text "(x, y, z)".
    std::string to_string() const;
};

inline constexpr Vector3i Vector3i::ZERO{0, 0, 0};
inline constexpr Vector3i Vector3i::ONE{1, 1, 1};

/// `v` scaled by `s`.
constexpr Vector3i operator*(int s, Vector3i v) {
    return v * s;
}
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Vector3i v);

}  // namespace eng

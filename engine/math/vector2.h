#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/math_funcs.h"

namespace eng {

/// A 2-D vector of floats; on screen, +X is right and +Y is down.
struct Vector2 {
    float x = 0.0f;  ///< Horizontal component.
    float y = 0.0f;  ///< Vertical component.

    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector from its components.
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 ZERO;   ///< (0, 0).
    static const Vector2 ONE;    ///< (1, 1).
    static const Vector2 UP;     ///< (0, -1): up on screen.
    static const Vector2 DOWN;   ///< (0, 1).
    static const Vector2 LEFT;   ///< (-1, 0).
    static const Vector2 RIGHT;  ///< (1, 0).

    /// Component 0 (x) or 1 (y).
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    /// Component 0 (x) or 1 (y).
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    /// Component-wise sum.
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    /// Component-wise difference.
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    /// Component-wise product.
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    /// Component-wise quotient.
    constexpr Vector2 operator/(Vector2 v) const { return {x / v.x, y / v.y}; }
    /// Scaled by `s`.
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    /// Divided by `s`.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Negated.
    constexpr Vector2 operator-() const { return {-x, -y}; }
    /// Adds `v`.
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    /// Subtracts `v`.
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    /// Multiplies component-wise by `v`.
    constexpr Vector2& operator*=(Vector2 v) { return *this = *this * v; }
    /// Divides component-wise by `v`.
    constexpr Vector2& operator/=(Vector2 v) { return *this = *this / v; }
    /// Scales by `s`.
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    /// Divides by `s`.
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Exact equality.
    constexpr bool operator==(const Vector2&) const = default;

    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    /// Squared length (no square root).
    constexpr float length_squared() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vector2 normalized() const;
    /// Whether the length is 1 within UNIT_EPSILON.
    bool is_normalized() const { return eng::is_equal_approx(length_squared(), 1.0f, UNIT_EPSILON); }
    /// Dot product.
    constexpr float dot(Vector2 v) const { return x * v.x + y * v.y; }
    /// The z component of the 3-D cross product: positive when `v` lies clockwise on screen.
    constexpr float cross(Vector2 v) const { return x * v.y - y * v.x; }
    /// Linear interpolation toward `to`.
    constexpr Vector2 lerp(Vector2 to, float weight) const {
        return {eng::lerp(x, to.x, weight), eng::lerp(y, to.y, weight)};
    }
    /// Interpolation of angle and length toward `to`; linear when either vector is zero.
    Vector2 slerp(Vector2 to, float weight) const;
    /// Moved toward `to` by at most `delta`, never past it.
    Vector2 move_toward(Vector2 to, float delta) const;
    /// Shortened to `max_length` when longer.
    Vector2 limit_length(float max_length = 1.0f) const;
    /// Rotated by `angle` radians (clockwise on screen, since +Y is down).
    Vector2 rotated(float angle) const;
    /// Angle of the vector from +X, in [-PI, PI].
    float angle() const { return std::atan2(y, x); }
    /// Unit vector at `angle` radians from +X.
    static Vector2 from_angle(float angle) { return {std::cos(angle), std::sin(angle)}; }
    /// Signed angle from this vector to `to`, in [-PI, PI].
    float angle_to(Vector2 to) const { return std::atan2(cross(to), dot(to)); }
    /// This vector rotated a quarter turn: (y, -x).
    constexpr Vector2 orthogonal() const { return {y, -x}; }
    /// Ratio x / y.
    constexpr float aspect() const { return x / y; }
    /// The vector without its component along the unit `normal`.
    constexpr Vector2 slide(Vector2 normal) const { return *this - normal * dot(normal); }
    /// Mirrored about the line along the unit `normal`: 2 * normal * dot(normal) - this.
    constexpr Vector2 reflect(Vector2 normal) const { return normal * (2.0f * dot(normal)) - *this; }
    /// Bounced off a surface with the unit `normal`: the negated reflect.
    constexpr Vector2 bounce(Vector2 normal) const { return -reflect(normal); }
    /// Projection onto `onto`; zero when `onto` is zero.
    Vector2 project(Vector2 onto) const;
    /// Unit vector from this point toward `to`.
    Vector2 direction_to(Vector2 to) const { return (to - *this).normalized(); }
    /// Distance to `to`.
    float distance_to(Vector2 to) const { return (to - *this).length(); }
    /// Squared distance to `to`.
    constexpr float distance_squared_to(Vector2 to) const { return (to - *this).length_squared(); }
    /// Component-wise absolute value.
    Vector2 abs() const { return {std::abs(x), std::abs(y)}; }
    /// Component-wise floor.
    Vector2 floor() const { return {std::floor(x), std::floor(y)}; }
    /// Component-wise ceiling.
    Vector2 ceil() const { return {std::ceil(x), std::ceil(y)}; }
    /// Component-wise rounding, halves away from zero.
    Vector2 round() const { return {std::round(x), std::round(y)}; }
    /// Component-wise sign (-1, 0 or 1).
    constexpr Vector2 sign() const { return {eng::sign(x), eng::sign(y)}; }
    /// Component-wise clamp to [min, max].
    constexpr Vector2 clamp(Vector2 min, Vector2 max) const {
        return {clampf(x, min.x, max.x), clampf(y, min.y, max.y)};
    }
    /// Component-wise minimum.
    constexpr Vector2 min(Vector2 v) const { return {x < v.x ? x : v.x, y < v.y ? y : v.y}; }
    /// Component-wise maximum.
    constexpr Vector2 max(Vector2 v) const { return {x > v.x ? x : v.x, y > v.y ? y : v.y}; }
    /// Whether every component is approximately zero.
    constexpr bool is_zero_approx() const { return eng::is_zero_approx(x) && eng::is_zero_approx(y); }
    /// Whether every component is approximately equal to that of `v`.
    constexpr bool is_equal_approx(Vector2 v) const {
        return eng::is_equal_approx(x, v.x) && eng::is_equal_approx(y, v.y);
    }

    /// Text "(x, y)".
    std::string to_string() const;
    /// The glm equivalent.
    constexpr glm::vec2 to_glm() const { return {x, y}; }
    /// From the glm equivalent.
    static constexpr Vector2 from_glm(const glm::vec2& v) { return {v.x, v.y}; }
};

inline constexpr Vector2 Vector2::ZERO{0.0f, 0.0f};
inline constexpr Vector2 Vector2::ONE{1.0f, 1.0f};
inline constexpr Vector2 Vector2::UP{0.0f, -1.0f};
inline constexpr Vector2 Vector2::DOWN{0.0f, 1.0f};
inline constexpr Vector2 Vector2::LEFT{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::RIGHT{1.0f, 0.0f};

/// `v` scaled by `s`.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Vector2 v);

/// A 2-D vector of ints (pixels, grid cells).
struct Vector2i {
    int x = 0;  ///< Horizontal component.
    int y = 0;  ///< Vertical component.

    /// The zero vector.
    constexpr Vector2i() = default;
    /// A vector from its components.
    constexpr Vector2i(int x_, int y_) : x(x_), y(y_) {}

    static const Vector2i ZERO;  ///< (0, 0).
    static const Vector2i ONE;   ///< (1, 1).

    /// Component 0 (x) or 1 (y).
    constexpr int& operator[](int i) { return i == 0 ? x : y; }
    /// Component 0 (x) or 1 (y).
    constexpr int operator[](int i) const { return i == 0 ? x : y; }

    /// Component-wise sum.
    constexpr Vector2i operator+(Vector2i v) const { return {x + v.x, y + v.y}; }
    /// Component-wise difference.
    constexpr Vector2i operator-(Vector2i v) const { return {x - v.x, y - v.y}; }
    /// Component-wise product.
    constexpr Vector2i operator*(Vector2i v) const { return {x * v.x, y * v.y}; }
    /// Component-wise truncating quotient.
    constexpr Vector2i operator/(Vector2i v) const { return {x / v.x, y / v.y}; }
    /// Scaled by `s`.
    constexpr Vector2i operator*(int s) const { return {x * s, y * s}; }
    /// Divided by `s`, truncating.
    constexpr Vector2i operator/(int s) const { return {x / s, y / s}; }
    /// Negated.
    constexpr Vector2i operator-() const { return {-x, -y}; }
    /// Adds `v`.
    constexpr Vector2i& operator+=(Vector2i v) { return *this = *this + v; }
    /// Subtracts `v`.
    constexpr Vector2i& operator-=(Vector2i v) { return *this = *this - v; }
    /// Multiplies component-wise by `v`.
    constexpr Vector2i& operator*=(Vector2i v) { return *this = *this * v; }
    /// Divides component-wise by `v`.
    constexpr Vector2i& operator/=(Vector2i v) { return *this = *this / v; }
    /// Scales by `s`.
    constexpr Vector2i& operator*=(int s) { return *this = *this * s; }
    /// Divides by `s`.
    constexpr Vector2i& operator/=(int s) { return *this = *this / s; }
    /// Exact equality.
    constexpr bool operator==(const Vector2i&) const = default;

    /// Squared length.
    constexpr int64_t length_squared() const { return int64_t{x} * x + int64_t{y} * y; }
    /// Euclidean length.
    float length() const { return std::sqrt(static_cast<float>(length_squared())); }
    /// Component-wise absolute value.
    constexpr Vector2i abs() const { return {x < 0 ? -x : x, y < 0 ? -y : y}; }
    /// Component-wise sign (-1, 0 or 1).
    constexpr Vector2i sign() const { return {eng::sign(x), eng::sign(y)}; }
    /// Component-wise minimum.
    constexpr Vector2i min(Vector2i v) const { return {x < v.x ? x : v.x, y < v.y ? y : v.y}; }
    /// Component-wise maximum.
    constexpr Vector2i max(Vector2i v) const { return {x > v.x ? x : v.x, y > v.y ? y : v.y}; }
    /// Component-wise clamp to [min, max].
    constexpr Vector2i clamp(Vector2i min_v, Vector2i max_v) const { return max(min_v).min(max_v); }
    /// The float vector with the same components.
    constexpr Vector2 to_vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Text "(x, y)".
    std::string to_string() const;
};

inline constexpr Vector2i Vector2i::ZERO{0, 0};
inline constexpr Vector2i Vector2i::ONE{1, 1};

/// `v` scaled by `s`.
constexpr Vector2i operator*(int s, Vector2i v) {
    return v * s;
}
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Vector2i v);

}  // namespace eng

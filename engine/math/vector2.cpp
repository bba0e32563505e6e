/*
 * Holds the Vector2 operations that need roots, trigonometry or special cases for zero length,
 * plus text output for both vector types. The stream operators go through to_string, so printed
 * and returned text match.
 */
#include "engine/math/vector2.h"

#include <cstdio>
#include <ostream>

namespace eng {

namespace {

std::string format_components(float a, float b) {
    char buffer[64];
    // %g keeps six significant digits, so nearly equal vectors can print alike.
    std::snprintf(buffer, sizeof(buffer), "(%g, %g)", static_cast<double>(a), static_cast<double>(b));
    return buffer;
}

}  // namespace

Vector2 Vector2::normalized() const {
    const float l2 = length_squared();
    // Guards the division below, which would give NaN for a zero vector.
    if (l2 == 0.0f) return ZERO;
    return *this / std::sqrt(l2);
}

Vector2 Vector2::slerp(Vector2 to, float weight) const {
    const float start_length_sq = length_squared();
    const float end_length_sq = to.length_squared();
    // A zero vector has no direction to turn from or toward.
    if (start_length_sq == 0.0f || end_length_sq == 0.0f) return lerp(to, weight);
    const float start_length = std::sqrt(start_length_sq);
    const float result_length = eng::lerp(start_length, std::sqrt(end_length_sq), weight);
    // Turns by a share of the signed angle, then rescales from the start length: (1, 0) toward (0,
    // 3) at 0.5 turns PI/4 and ends with length 2.
    return rotated(angle_to(to) * weight) * (result_length / start_length);
}

Vector2 Vector2::move_toward(Vector2 to, float delta) const {
    const Vector2 gap = to - *this;
    const float distance = gap.length();
    // The first test prevents overshoot; the second avoids dividing by a tiny gap when `delta` is
    // smaller still. A negative `delta` moves away from `to`.
    if (distance <= delta || distance < CMP_EPSILON) return to;
    return *this + gap / distance * delta;
}

Vector2 Vector2::limit_length(float max_length) const {
    const float l = length();
    // (3, 4) limited to 1 becomes (0.6, 0.8).
    if (l > 0.0f && max_length < l) return *this / l * max_length;
    return *this;
}

Vector2 Vector2::rotated(float angle) const {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    return {x * c - y * s, x * s + y * c};
}

Vector2 Vector2::project(Vector2 onto) const {
    const float l2 = onto.length_squared();
    if (l2 == 0.0f) return ZERO;
    // Dividing by the squared length means `onto` need not be a unit vector: (3, 4) onto (2, 0)
    // gives 6 / 4 = 1.5, hence (3, 0).
    return onto * (dot(onto) / l2);
}

std::string Vector2::to_string() const {
    return format_components(x, y);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << v.to_string();
}

std::string Vector2i::to_string() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::ostream& operator<<(std::ostream& out, Vector2i v) {
    return out << v.to_string();
}

}  // namespace eng

/*
 * Holds the Vector3 operations that need roots, trigonometry or handling of degenerate input, plus
 * text output for both vector types. Slerp builds on the angle and rotation methods here, and it
 * must supply a unit axis because rotated does not normalize one.
 */
#include "engine/math/vector3.h"

#include <cstdio>
#include <ostream>

namespace eng {

Vector3 Vector3::normalized() const {
    const float l2 = length_squared();
    // Zero has no direction, and dividing by its length would give NaN.
    if (l2 == 0.0f) return ZERO;
    return *this / std::sqrt(l2);
}

Vector3 Vector3::slerp(Vector3 to, float weight) const {
    const float start_length_sq = length_squared();
    const float end_length_sq = to.length_squared();
    if (start_length_sq == 0.0f || end_length_sq == 0.0f) return lerp(to, weight);
    // The cross product is perpendicular to both vectors, so turning about it by a positive angle
    // leads from this one toward `to`. Its length vanishes for parallel and opposite vectors
    // alike; opposite ones of equal length therefore pass through zero halfway.
    const Vector3 axis = cross(to);
    const float axis_length_sq = axis.length_squared();
    // Collinear vectors have no rotation plane; a straight blend keeps the result on their line.
    if (axis_length_sq == 0.0f) return lerp(to, weight);
    const float start_length = std::sqrt(start_length_sq);
    const float result_length = eng::lerp(start_length, std::sqrt(end_length_sq), weight);
    const Vector3 unit_axis = axis / std::sqrt(axis_length_sq);
    // Rotation keeps the start length, so the ratio brings it to the interpolated one.
    return rotated(unit_axis, angle_to(to) * weight) * (result_length / start_length);
}

Vector3 Vector3::move_toward(Vector3 to, float delta) const {
    const Vector3 gap = to - *this;
    const float distance = gap.length();
    // Arriving exactly on `to` avoids overshoot, and the epsilon test keeps a tiny gap out of the
    // division.
    if (distance <= delta || distance < CMP_EPSILON) return to;
    return *this + gap / distance * delta;
}

Vector3 Vector3::limit_length(float max_length) const {
    const float l = length();
    // A zero vector is returned unchanged, never divided by its length.
    if (l > 0.0f && max_length < l) return *this / l * max_length;
    return *this;
}

Vector3 Vector3::rotated(Vector3 axis, float angle) const {
    // Rodrigues' rotation formula.
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    // The last term restores the part along `axis`, which must not change; a vector parallel to
    // the unit axis comes back as it was.
    return *this * c + axis.cross(*this) * s + axis * (axis.dot(*this) * (1.0f - c));
}

float Vector3::angle_to(Vector3 to) const {
    // Both arguments scale with the two lengths, so neither vector need be normalized, and atan2
    // stays accurate near 0 and PI, where acos does not.
    return std::atan2(cross(to).length(), dot(to));
}

float Vector3::signed_angle_to(Vector3 to, Vector3 axis) const {
    const Vector3 normal = cross(to);
    const float unsigned_angle = std::atan2(normal.length(), dot(to));
    // The sign alone of this dot product matters, so `axis` need not be unit length; an axis
    // perpendicular to the normal gives a positive angle.
    return normal.dot(axis) < 0.0f ? -unsigned_angle : unsigned_angle;
}

Vector3 Vector3::project(Vector3 onto) const {
    const float l2 = onto.length_squared();
    if (l2 == 0.0f) return ZERO;
    // The squared length makes up for an `onto` that is not a unit vector.
    return onto * (dot(onto) / l2);
}

std::string Vector3::to_string() const {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "(%g, %g, %g)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << v.to_string();
}

std::string Vector3i::to_string() const {
    // Integers print in full, unlike the rounded float text above.
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& out, Vector3i v) {
    return out << v.to_string();
}

}  // namespace eng

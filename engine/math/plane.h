#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/math/vector3.h"

namespace eng {

/// The points p with normal.dot(p) == d; "over" is the side the unit normal points to.
struct Plane {
    Vector3 normal;  ///< Unit normal.
    float d = 0.0f;  ///< Distance from the origin along the normal.

    /// A degenerate plane (zero normal).
    constexpr Plane() = default;
    /// A plane from its unit normal and its distance from the origin.
    constexpr Plane(Vector3 normal_, float d_) : normal(normal_), d(d_) {}
    /// The plane through `point` with the unit `normal_`.
    constexpr Plane(Vector3 normal_, Vector3 point) : normal(normal_), d(normal_.dot(point)) {}
    /// The plane through three points, normal (p1 - p3) x (p1 - p2) normalised: seen from the side the normal
    /// points to, the points run clockwise. Collinear points give a zero normal.
    Plane(Vector3 p1, Vector3 p2, Vector3 p3);

    /// Signed distance of `point` (positive over the plane).
    constexpr float distance_to(Vector3 point) const { return normal.dot(point) - d; }
    /// The closest point of the plane to `point`.
    constexpr Vector3 project(Vector3 point) const { return point - normal * distance_to(point); }
    /// Whether `point` lies strictly over the plane.
    constexpr bool is_point_over(Vector3 point) const { return normal.dot(point) > d; }
    /// Where the ray from `from` along `dir` meets the plane; nullopt when parallel or behind the start.
    std::optional<Vector3> intersects_ray(Vector3 from, Vector3 dir) const;
    /// Where the segment from `begin` to `end` crosses the plane; nullopt when it does not reach it.
    std::optional<Vector3> intersects_segment(Vector3 begin, Vector3 end) const;

    /// Exact equality.
    constexpr bool operator==(const Plane&) const = default;
    /// Whether normal and distance are approximately equal to those of `other`.
    constexpr bool is_equal_approx(const Plane& other) const {
        return normal.is_equal_approx(other.normal) && eng::is_equal_approx(d, other.d);
    }
    /// Text "[N: (…), D: …]".
    std::string to_string() const;
};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const Plane& p);

}  // namespace eng

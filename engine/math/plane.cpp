/*
 * Builds a plane from three points and finds where rays and segments meet it, solving
 * normal.dot(start + direction * t) = d for t; a direction nearly parallel to the plane gives
 * nullopt.
 */
#include "engine/math/plane.h"

#include <cstdio>
#include <ostream>

namespace eng {

// d reads normal, which is declared first and so already set.
Plane::Plane(Vector3 p1, Vector3 p2, Vector3 p3)
    : normal((p1 - p3).cross(p1 - p2).normalized()), d(normal.dot(p1)) {}

std::optional<Vector3> Plane::intersects_ray(Vector3 from, Vector3 dir) const {
    const float den = normal.dot(dir);
    if (is_zero_approx(den)) return std::nullopt;
    const float t = (d - normal.dot(from)) / den;
    if (t < -CMP_EPSILON) return std::nullopt;
    return from + dir * t;
}

std::optional<Vector3> Plane::intersects_segment(Vector3 begin, Vector3 end) const {
    const Vector3 segment = end - begin;
    const float den = normal.dot(segment);
    if (is_zero_approx(den)) return std::nullopt;
    const float t = (d - normal.dot(begin)) / den;
    // t is the fraction of the segment covered: from height 5 to 1 with d = 2, -3 / -4 = 0.75.
    if (t < -CMP_EPSILON || t > 1.0f + CMP_EPSILON) return std::nullopt;
    return begin + segment * t;
}

std::string Plane::to_string() const {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(d));
    return "[N: " + normal.to_string() + ", D: " + buffer + "]";
}

std::ostream& operator<<(std::ostream& out, const Plane& p) {
    return out << p.to_string();
}

}  // namespace eng

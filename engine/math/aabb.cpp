#include "engine/math/aabb.h"

#include <ostream>

namespace eng {

AABB operator*(const Transform3D& t, const AABB& box) {
    // Each output axis is the origin plus a sum of basis terms; taking the smaller and the larger of
    // every term over the box's extent gives the exact bounds of the eight transformed corners.
    const Vector3 lo_in = box.position;
    const Vector3 hi_in = box.end();
    Vector3 lo = t.origin;
    Vector3 hi = t.origin;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float a = t.basis.rows[i][j] * lo_in[j];
            const float b = t.basis.rows[i][j] * hi_in[j];
            lo[i] += a < b ? a : b;
            hi[i] += a < b ? b : a;
        }
    }
    return {lo, hi - lo};
}

std::string AABB::to_string() const {
    return "[P: " + position.to_string() + ", S: " + size.to_string() + "]";
}

std::ostream& operator<<(std::ostream& out, const AABB& box) {
    return out << box.to_string();
}

}  // namespace eng

#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/aabb.h"
#include "engine/math/transform3d.h"

namespace eng {

/// A transform as a column-major 4x4 matrix (the layout shaders take).
inline glm::mat4 to_mat4(const Transform3D& t) {
    glm::mat4 m(1.0f);
    for (int c = 0; c < 3; ++c) {
        const Vector3 axis = t.basis.get_column(c);
        m[c] = glm::vec4(axis.x, axis.y, axis.z, 0.0f);
    }
    m[3] = glm::vec4(t.origin.x, t.origin.y, t.origin.z, 1.0f);
    return m;
}

/// The box around a box carried by a transform.
inline AABB xform_aabb(const Transform3D& t, const AABB& box) {
    // The centre moves with the transform; each half size of the result sums the absolute parts of the
    // basis row against the box's half sizes: the same box as the eight corners give, without them.
    const Vector3 half = box.size * 0.5f;
    const Vector3 centre = t.xform(box.position + half);
    const Vector3 extent(t.basis.rows[0].abs().dot(half), t.basis.rows[1].abs().dot(half),
                         t.basis.rows[2].abs().dot(half));
    return AABB(centre - extent, extent * 2.0f);
}

}  // namespace eng

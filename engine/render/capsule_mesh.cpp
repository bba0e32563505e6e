#include "engine/render/capsule_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays CapsuleMesh::_create_round(int radial, int rings) const {
    PrimitiveBuilder b;
    // Half the length of the straight middle part.
    const float middle = std::max(0.0f, _height * 0.5f - _radius);
    const int rows = 2 * rings + 1;  // the top cap's rings, then the bottom cap's, meeting at the middle
    for (int i = 0; i <= rows; ++i) {
        const bool top = i <= rings;
        const int ring = top ? i : i - 1;
        const float phi = static_cast<float>(ring) / static_cast<float>(2 * rings) * PI;
        const float y_shift = top ? middle : -middle;
        for (int j = 0; j <= radial; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(radial);
            const Vector3 n(std::sin(phi) * std::sin(u * TAU), std::cos(phi),
                            std::sin(phi) * std::cos(u * TAU));
            const Vector3 p = n * _radius + Vector3(0, y_shift, 0);
            b.add_vertex(p, n, {u, _height > 0.0f ? 0.5f - p.y / _height : 0.0f});
        }
    }
    b.add_grid(0, radial, rows);
    return b.take();
}

// As a sphere's, each cap's rings spanning a quarter turn.
float CapsuleMesh::_round_error(int radial, int rings) const {
    return chord_error(_radius, TAU / float(radial)) + chord_error(_radius, PI * 0.5f / float(rings));
}

}  // namespace eng

/*
 * Sweeps a circle around the Y axis to build a torus, one row of vertices for each ring step.
 */
#include "engine/render/torus_mesh.h"

#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays TorusMesh::_create_arrays() const {
    PrimitiveBuilder b;
    // Radii 0.5 and 1 give a centre line at 0.75 and a tube radius of 0.25.
    const float centre = (_inner + _outer) * 0.5f;
    const float tube = (_outer - _inner) * 0.5f;
    for (int i = 0; i <= _rings; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(_rings);
        const float su = std::sin(u * TAU);
        const float cu = std::cos(u * TAU);
        for (int j = 0; j <= _segments; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(_segments);
            const float sv = std::sin(v * TAU);
            const float cv = std::cos(v * TAU);
            // Already unit length, so it serves as normal and, scaled by tube, as the offset from
            // the centre line.
            const Vector3 n(su * cv, sv, cu * cv);
            b.add_vertex(Vector3(su * centre, 0, cu * centre) + n * tube, n, {u, v});
        }
    }
    b.add_grid(0, _segments, _rings);
    return b.take();
}

}  // namespace eng

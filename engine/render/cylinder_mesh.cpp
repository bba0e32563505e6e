#include "engine/render/cylinder_mesh.h"

#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays CylinderMesh::_create_arrays() const {
    PrimitiveBuilder b;
    const float half = _height * 0.5f;
    const float slope = _height > 0.0f ? (_bottom - _top) / _height : 0.0f;
    for (int row = 0; row <= 1; ++row) {
        const float radius = row == 0 ? _top : _bottom;
        const float y = row == 0 ? half : -half;
        for (int j = 0; j <= _radial; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(_radial);
            const float s = std::sin(u * TAU);
            const float c = std::cos(u * TAU);
            b.add_vertex({s * radius, y, c * radius}, Vector3(s, slope, c).normalized(), {u, float(row)});
        }
    }
    b.add_grid(0, _radial, 1);
    for (float side : {1.0f, -1.0f}) {
        const float radius = side > 0.0f ? _top : _bottom;
        if (radius <= 0.0f) continue;
        const Vector3 n(0, side, 0);
        const std::uint32_t centre = b.add_vertex({0, side * half, 0}, n, {0.5f, 0.5f});
        for (int j = 0; j <= _radial; ++j) {
            const float a = static_cast<float>(j) / static_cast<float>(_radial) * TAU;
            b.add_vertex({std::sin(a) * radius, side * half, std::cos(a) * radius}, n,
                         {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int j = 0; j < _radial; ++j) {
            const auto k = static_cast<std::uint32_t>(j);
            b.add_triangle(centre, centre + 1 + k, centre + 2 + k);
        }
    }
    return b.take();
}

}  // namespace eng

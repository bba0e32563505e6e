/*
 * Builds the side as a grid between two rings, then a fan of triangles for each cap whose radius
 * is above 0. The same builder serves full detail, with `_radial` segments, and the coarser
 * levels, which pass a smaller count.
 */
#include "engine/render/cylinder_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays CylinderMesh::create_arrays(int radial) const {
    PrimitiveBuilder b;
    const float half = _height * 0.5f;
    // How far the side normal tilts up or down: top 0, bottom 0.5 and height 2 give 0.25. A flat
    // shape gets 0 to avoid dividing by zero.
    const float slope = _height > 0.0f ? (_bottom - _top) / _height : 0.0f;
    for (int row = 0; row <= 1; ++row) {
        const float radius = row == 0 ? _top : _bottom;
        const float y = row == 0 ? half : -half;
        // Runs one past the last segment, so the seam has two vertices at one place, with u 0 and
        // u 1.
        for (int j = 0; j <= radial; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(radial);
            const float s = std::sin(u * TAU);
            const float c = std::cos(u * TAU);
            b.add_vertex({s * radius, y, c * radius}, Vector3(s, slope, c).normalized(), {u, float(row)});
        }
    }
    b.add_grid(0, radial, 1);
    for (float side : {1.0f, -1.0f}) {
        const float radius = side > 0.0f ? _top : _bottom;
        if (radius <= 0.0f) continue;
        const Vector3 n(0, side, 0);
        // Caps get vertices of their own because their normals point straight along Y, unlike the
        // side's.
        const std::uint32_t centre = b.add_vertex({0, side * half, 0}, n, {0.5f, 0.5f});
        for (int j = 0; j <= radial; ++j) {
            const float a = static_cast<float>(j) / static_cast<float>(radial) * TAU;
            b.add_vertex({std::sin(a) * radius, side * half, std::cos(a) * radius}, n,
                         {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int j = 0; j < radial; ++j) {
            const auto k = static_cast<std::uint32_t>(j);
            // The rim follows the centre and holds `radial + 1` vertices, so the last triangle's
            // `centre + 2 + k` still lies on it.
            b.add_triangle(centre, centre + 1 + k, centre + 2 + k);
        }
    }
    return b.take();
}

std::optional<PrimitiveMesh::Coarser> CylinderMesh::_create_coarser(int level) const {
    const int radial = halved(_radial, level, 4);
    // Ends the levels once halving no longer lowers the segment count.
    if (radial == halved(_radial, level - 1, 4)) return std::nullopt;
    // The error is taken at the wider end, where flat segments stray furthest from the circle.
    return Coarser{create_arrays(radial), chord_error(std::max(_top, _bottom), TAU / float(radial))};
}

}  // namespace eng

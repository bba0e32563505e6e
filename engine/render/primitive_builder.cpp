/*
 * Gathers vertices and indices, with quads and grids all reduced to `add_triangle`, which settles
 * the winding. Vertices must be added before the triangles that use them, because their positions
 * and normals are read there.
 */
#include "engine/render/primitive_builder.h"

namespace eng {

std::uint32_t PrimitiveBuilder::add_vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    _arrays.positions.push_back(position);
    _arrays.normals.push_back(normal);
    _arrays.uvs.push_back(uv);
    return static_cast<std::uint32_t>(_arrays.positions.size() - 1);
}

void PrimitiveBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = _arrays.positions;
    const auto& n = _arrays.normals;
    const Vector3 face = (p[b] - p[a]).cross(p[c] - p[a]);
    // A negative dot product means the face points against its summed normals, so two corners
    // trade places; zero keeps the given order.
    if (face.dot(n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    _arrays.indices.insert(_arrays.indices.end(), {a, b, c});
}

void PrimitiveBuilder::add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    add_triangle(a, b, c);
    add_triangle(a, c, d);
}

void PrimitiveBuilder::add_grid(std::uint32_t first, int columns, int rows) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // With 2 columns the stride is 3, so from `first` 0 the cell at row 1, column 0 joins
            // 3, 4, 7 and 6.
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            add_quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

}  // namespace eng

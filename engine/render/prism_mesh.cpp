/*
 * Builds the prism from two triangular caps and three quads, 18 vertices in all, working from
 * three profile points in the plane z = 0 that are shifted by half the depth to either end.
 */
#include "engine/render/prism_mesh.h"

#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays PrismMesh::_create_arrays() const {
    PrimitiveBuilder b;
    const Vector3 h = _size * 0.5f;
    // Width 2 and ratio 0.25 put the apex at -1 + 0.5 = -0.5. The ratio is not clamped, so a value
    // outside 0 to 1 makes the apex overhang the base.
    const float apex_x = -h.x + _left_to_right * _size.x;
    const Vector3 left(-h.x, -h.y, 0);
    const Vector3 right(h.x, -h.y, 0);
    const Vector3 apex(apex_x, h.y, 0);
    const Vector3 dz(0, 0, h.z);
    // Every face has vertices of its own so edges stay sharp.
    auto face = [&](Vector3 a, Vector3 b2, Vector3 c, Vector3 d, Vector3 n) {
        // The quad's indices count on from this one, so its four vertices must be added in a row.
        const std::uint32_t first = b.add_vertex(a, n, {0, 1});
        b.add_vertex(b2, n, {1, 1});
        b.add_vertex(c, n, {1, 0});
        b.add_vertex(d, n, {0, 0});
        b.add_quad(first, first + 1, first + 2, first + 3);
    };
    for (float side : {1.0f, -1.0f}) {
        const Vector3 n(0, 0, side);
        const std::uint32_t first = b.add_vertex(left + dz * side, n, {0, 1});
        b.add_vertex(right + dz * side, n, {1, 1});
        // U follows the apex across the width, so the texture is not skewed when the apex moves
        // off centre.
        b.add_vertex(apex + dz * side, n, {_left_to_right, 0});
        b.add_triangle(first, first + 1, first + 2);
    }
    face(left - dz, right - dz, right + dz, left + dz, Vector3::DOWN);
    const Vector3 left_n = (apex - left).cross(Vector3(0, 0, 1)).normalized();
    face(left + dz, left - dz, apex - dz, apex + dz, left_n);
    const Vector3 right_n = Vector3(0, 0, 1).cross(apex - right).normalized();
    face(right - dz, right + dz, apex + dz, apex - dz, right_n);
    return b.take();
}

}  // namespace eng

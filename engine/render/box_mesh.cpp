/*
 * Builds a box from six separate quads; each face has four vertices of its own, so its normal is
 * flat and its uvs span 0 to 1.
 */
#include "engine/render/box_mesh.h"

#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays BoxMesh::_create_arrays() const {
    PrimitiveBuilder b;
    const Vector3 h = _size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n;
            n[axis] = sign;
            Vector3 u;
            u[(axis + 1) % 3] = 1.0f;
            Vector3 v;
            v[(axis + 2) % 3] = 1.0f;
            // For size (2, 4, 6), the +x face is centred at (1, 0, 0) and reaches 2 along y and 3
            // along z to either side.
            const Vector3 c = n * h[axis];
            const Vector3 du = u * h[(axis + 1) % 3];
            const Vector3 dv = v * h[(axis + 2) % 3];
            const std::uint32_t first = b.add_vertex(c - du - dv, n, {0, 1});
            b.add_vertex(c + du - dv, n, {1, 1});
            b.add_vertex(c + du + dv, n, {1, 0});
            b.add_vertex(c - du + dv, n, {0, 0});
            b.add_quad(first, first + 1, first + 2, first + 3);
        }
    }
    return b.take();
}

}  // namespace eng

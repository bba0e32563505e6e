/*
 * Generates a four-vertex rectangle from size and offset, and keeps one default-sized surface for
 * all callers to share.
 */
#include "engine/render/quad_mesh.h"

#include "engine/render/primitive_builder.h"

namespace eng {

const std::shared_ptr<const MeshSurface>& QuadMesh::get_unit_surface() {
    // Built once, on the first call; the shared pointer keeps the surface alive after the
    // temporary mesh is gone.
    static const std::shared_ptr<const MeshSurface> surface = QuadMesh().get_surface(0);
    return surface;
}

MeshArrays QuadMesh::_create_arrays() const {
    PrimitiveBuilder b;
    const float x = _size.x * 0.5f;
    const float y = _size.y * 0.5f;
    const Vector3 n = Vector3::BACK;
    b.add_vertex(_offset + Vector3(-x, -y, 0), n, {0, 1});
    b.add_vertex(_offset + Vector3(x, -y, 0), n, {1, 1});
    b.add_vertex(_offset + Vector3(x, y, 0), n, {1, 0});
    b.add_vertex(_offset + Vector3(-x, y, 0), n, {0, 0});
    // Literal indices hold because the builder started empty.
    b.add_quad(0, 1, 2, 3);
    return b.take();
}

}  // namespace eng

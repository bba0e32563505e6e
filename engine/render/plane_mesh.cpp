/*
 * Builds one quad from four corners at half the size either way: a size of 4 by 2 spans x from -2
 * to 2 and z from -1 to 1.
 */
#include "engine/render/plane_mesh.h"

#include "engine/render/primitive_builder.h"

namespace eng {

MeshArrays PlaneMesh::_create_arrays() const {
    PrimitiveBuilder b;
    const float x = _size.x * 0.5f;
    const float z = _size.y * 0.5f;
    const Vector3 n = Vector3::UP;
    b.add_vertex({-x, 0, -z}, n, {0, 0});
    b.add_vertex({x, 0, -z}, n, {1, 0});
    b.add_vertex({x, 0, z}, n, {1, 1});
    b.add_vertex({-x, 0, z}, n, {0, 1});
    b.add_quad(0, 1, 2, 3);
    return b.take();
}

}  // namespace eng

/*
 * Checks arrays handed over by code before storing them as a surface, so a bad set leaves the mesh
 * unchanged. Blend shape names come first, because their number decides how many position lists a
 * surface must bring.
 */
#include "engine/render/array_mesh.h"

#include "engine/core/log.h"

namespace eng {

namespace {

// The first problem with the arrays, or null when they are sound.
const char* arrays_problem(const MeshArrays& a, const std::vector<std::vector<Vector3>>& shapes,
                           std::size_t shape_count) {
    const std::size_t n = a.positions.size();
    // Normals, uvs and colours may be left out, but a list that is present needs one entry for
    // each position.
    if (!a.normals.empty() && a.normals.size() != n) return "normals and positions differ in number";
    if (!a.uvs.empty() && a.uvs.size() != n) return "uvs and positions differ in number";
    if (!a.colors.empty() && a.colors.size() != n) return "colours and positions differ in number";
    // With 4 positions, indices 0 to 3 pass and 4 is refused.
    for (std::uint32_t i : a.indices)
        if (i >= n) return "an index points past the vertices";
    if (shapes.size() != shape_count) return "one position list is needed for each blend shape";
    for (const auto& s : shapes)
        if (s.size() != n) return "a blend shape and the positions differ in number";
    return nullptr;
}

}  // namespace

int ArrayMesh::add_surface_from_arrays(MeshSurface::Primitive primitive, MeshArrays arrays,
                                       std::vector<std::vector<Vector3>> blend_shapes,
                                       std::shared_ptr<Material> material) {
    if (const char* problem = arrays_problem(arrays, blend_shapes, _blend_shape_names.size())) {
        push_error(str("[render] Cannot add the mesh surface: ", problem));
        return -1;
    }
    _surfaces.push_back({std::make_shared<MeshSurface>(primitive, std::move(arrays)), std::move(material),
                         std::move(blend_shapes)});
    return static_cast<int>(_surfaces.size()) - 1;
}

void ArrayMesh::add_blend_shape(std::string name) {
    // A name added later would leave the existing surfaces one position list short.
    // `clear_surfaces` makes naming possible again.
    if (!_surfaces.empty()) {
        push_error("[render] Blend shapes are named before the first surface is added");
        return;
    }
    _blend_shape_names.push_back(std::move(name));
}

}  // namespace eng

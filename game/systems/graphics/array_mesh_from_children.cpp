/*
 * Builds a triangle mesh when the node becomes ready, or takes the one already stored under its
 * `global_id`, in which case its own children are not read. The static map shares ownership, so a
 * stored mesh outlives the node that built it.
 */
#include "game/systems/graphics/array_mesh_from_children.h"

std::map<std::string, std::shared_ptr<eng::Mesh>, std::less<>> ArrayMeshFromChildren::global_meshes;

void ArrayMeshFromChildren::_ready() {
    std::shared_ptr<eng::Mesh> shown;
    if (!global_id.empty()) {
        if (auto found = global_meshes.find(global_id); found != global_meshes.end()) shown = found->second;
    }
    if (!shown) {
        shown = build_mesh();
        if (!global_id.empty()) global_meshes[global_id] = shown;
    }
    set_mesh(shown);
    // The surface belongs to the mesh, so on a shared mesh this material shows on the other nodes
    // using it as well.
    set_material(_material);
}

void ArrayMeshFromChildren::set_material(std::shared_ptr<eng::Material> material) {
    _material = std::move(material);
    // Without a mesh or a surface the material is only remembered, and build_mesh uses it later.
    if (const std::shared_ptr<eng::Mesh>& current = get_mesh(); current && current->get_surface_count() > 0)
        current->surface_set_material(0, _material);
}

std::shared_ptr<eng::ArrayMesh> ArrayMeshFromChildren::build_mesh() const {
    eng::MeshArrays arrays;
    for (const eng::Node* child : get_children())
        if (const auto* point = dynamic_cast<const eng::Node3D*>(child))
            arrays.positions.push_back(point->get_position());
    // A corner left over makes no triangle.
    arrays.positions.resize(arrays.positions.size() - arrays.positions.size() % 3);
    // From 7 corners, 7 - 7 % 3 keeps 6, two triangles; from 2 it keeps none, and the mesh is
    // returned without a surface.
    auto mesh = std::make_shared<eng::ArrayMesh>();
    if (!arrays.positions.empty())
        mesh->add_surface_from_arrays(eng::MeshSurface::Primitive::Triangles, std::move(arrays), {},
                                      _material);
    return mesh;
}

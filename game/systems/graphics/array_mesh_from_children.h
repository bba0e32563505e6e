#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/array_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"

/// A mesh of triangles whose corners are the local positions of the node's 3-D children, in child order
/// (children 1 to 3 the first triangle, 4 to 6 the second; a remainder belongs to none). Nodes with the same
/// `global_id` share the mesh of the first of them to become ready, for the whole run.
class ArrayMeshFromChildren : public eng::Clones<ArrayMeshFromChildren, eng::MeshInstance3D> {
public:
    /// The meshes shared under their identifiers.
    static std::map<std::string, std::shared_ptr<eng::Mesh>, std::less<>> global_meshes;

    std::string global_id;  ///< shares the mesh under this identifier when not empty

    /// The material of surface 0.
    const std::shared_ptr<eng::Material>& get_material() const { return _material; }
    /// Sets the material, at once on surface 0 of the current mesh.
    void set_material(std::shared_ptr<eng::Material> material);

    /// Builds the mesh from the children as they stand.
    std::shared_ptr<eng::ArrayMesh> build_mesh() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    std::shared_ptr<eng::Material> _material;
};

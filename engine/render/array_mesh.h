#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace eng {

/// A mesh whose surfaces are given as arrays from code.
class ArrayMesh : public ResourceClones<ArrayMesh, Mesh> {
public:
    /// Adds a surface; `blend_shapes` holds one position list a blend shape (as many as
    /// `add_blend_shape` named, each as long as the positions). Returns its index, or -1 on bad arrays.
    int add_surface_from_arrays(MeshSurface::Primitive primitive, MeshArrays arrays,
                                std::vector<std::vector<Vector3>> blend_shapes = {},
                                std::shared_ptr<Material> material = nullptr);
    /// Names a blend shape; only allowed before the first surface.
    void add_blend_shape(std::string name);
    /// Removes every surface (the blend shape names stay).
    void clear_surfaces() { _surfaces.clear(); }
};

}  // namespace eng

#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace eng {

/// A mesh of one generated surface (box, sphere, ...), rebuilt when first drawn after a size change.
class PrimitiveMesh : public Mesh {
public:
    /// The material of its surface (null for the default).
    const std::shared_ptr<Material>& get_material() const { return _material; }
    /// Sets `material`.
    void set_material(std::shared_ptr<Material> material);

protected:
    /// The arrays of the shape (triangles).
    virtual MeshArrays _create_arrays() const = 0;
    /// Marks the shape for rebuilding (setters call it).
    void _request_update() { _dirty = true; }
    // See Mesh::surfaces
    const std::vector<Entry>& surfaces() const override;

private:
    std::shared_ptr<Material> _material;
    mutable bool _dirty = true;
};

}  // namespace eng

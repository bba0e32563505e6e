#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh.h"

namespace eng {

/// A mesh of one generated surface (box, sphere, ...), rebuilt when first drawn after a size change.
class PrimitiveMesh : public Mesh {
public:
    PrimitiveMesh() { _stale = true; }

    /// The material of its surface (null for the default).
    const std::shared_ptr<Material>& get_material() const { return _material; }
    /// Sets `material`.
    void set_material(std::shared_ptr<Material> material);

protected:
    /// A coarser copy of the shape and the farthest it strays from the true shape, in model units.
    struct Coarser {
        MeshArrays arrays;
        float error = 0.0f;
    };

    /// The arrays of the shape (triangles).
    virtual MeshArrays _create_arrays() const = 0;
    /// The shape `level` steps (1, 2, ...) coarser than its own tessellation, each step halving its
    /// segments and rings; none past the coarsest, and none at all for shapes of fixed tessellation.
    virtual std::optional<Coarser> _create_coarser(int /*level*/) const { return std::nullopt; }
    /// `count` halved `level` times, but never below `least` nor above `count`.
    static int halved(int count, int level, int least);
    /// How far a polygon's edges lie inside the circle of `radius` it is drawn on, at `step` radians a side.
    static float chord_error(float radius, float step);
    /// Marks the shape for rebuilding (setters call it).
    void _request_update() { _stale = true; }
    // See Mesh::_build_surfaces
    void _build_surfaces() const override;

private:
    std::shared_ptr<Material> _material;
};

}  // namespace eng

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/aabb.h"
#include "engine/render/material.h"
#include "engine/render/mesh_surface.h"
#include "engine/scene/resource.h"

namespace eng {

/// Geometry made of surfaces, each with an optional material. Primitive meshes build their surface when
/// first asked; array and immediate meshes take theirs from code.
class Mesh : public Resource {
public:
    /// Number of surfaces.
    int get_surface_count() const { return static_cast<int>(surfaces().size()); }
    /// A surface (null out of range). Inline, as are the two below: every frame asks them of every mesh.
    const std::shared_ptr<const MeshSurface>& get_surface(int index) const {
        const auto& all = surfaces();
        return std::size_t(index) < all.size() ? all[std::size_t(index)].surface : no_surface();
    }
    /// The material a surface is drawn with unless an instance overrides it (null for the default).
    const std::shared_ptr<Material>& surface_get_material(int index) const {
        const auto& all = surfaces();
        return std::size_t(index) < all.size() ? all[std::size_t(index)].material : no_material();
    }
    /// Sets the material of a surface.
    void surface_set_material(int index, std::shared_ptr<Material> material);
    /// The box around every surface.
    AABB get_aabb() const {
        const auto& all = surfaces();
        return all.size() == 1 ? all[0].surface->get_aabb() : merged_aabb();
    }

    /// Names of the blend shapes (morph targets) every surface carries.
    const std::vector<std::string>& get_blend_shape_names() const { return _blend_shape_names; }
    /// The `blend_shape_count` setting.
    int get_blend_shape_count() const { return static_cast<int>(_blend_shape_names.size()); }
    /// Surface `index` with every blend shape's positions mixed in by its weight (missing weights are 0).
    std::shared_ptr<const MeshSurface> get_blended_surface(int index,
                                                           const std::vector<float>& weights) const;

protected:
    struct Entry {
        std::shared_ptr<const MeshSurface> surface;
        std::shared_ptr<Material> material;
        std::vector<std::vector<Vector3>> blend_positions;  ///< One position list a blend shape.
    };
    /// The surfaces, built first when they are stale. Not virtual: every draw reads them several times.
    const std::vector<Entry>& surfaces() const {
        if (_stale) {
            _stale = false;
            _build_surfaces();
        }
        return _surfaces;
    }
    /// Builds `_surfaces` when `surfaces` finds them stale (primitive meshes build theirs here).
    virtual void _build_surfaces() const {}
    // Mutable so primitive meshes can build it on first read.
    mutable std::vector<Entry> _surfaces;
    /// Whether `_surfaces` must be built before they are read.
    mutable bool _stale = false;
    std::vector<std::string> _blend_shape_names;

private:
    static const std::shared_ptr<const MeshSurface>& no_surface();
    static const std::shared_ptr<Material>& no_material();
    // The box of no surface or of several (one surface's is its own).
    AABB merged_aabb() const;
};

}  // namespace eng

#pragma once

#include <memory>
#include <vector>

#include "engine/render/geometry_instance_3d.h"
#include "engine/render/mesh.h"

namespace eng {

/// Draws a mesh, with per-surface override materials and blend shape weights of its own.
class MeshInstance3D : public Clones<MeshInstance3D, GeometryInstance3D> {
public:
    MeshInstance3D() = default;
    /// An instance drawing `mesh`.
    explicit MeshInstance3D(std::shared_ptr<Mesh> mesh) : _mesh(std::move(mesh)) {}
    MeshInstance3D(const MeshInstance3D& other) = default;

    /// The `mesh` setting.
    const std::shared_ptr<Mesh>& get_mesh() const { return _mesh; }
    /// Sets `mesh`.
    void set_mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    /// Replaces the material of one surface for this instance only (null for none).
    void set_surface_override_material(int surface, std::shared_ptr<Material> material);
    /// The `surface_override_material` setting.
    std::shared_ptr<Material> get_surface_override_material(int surface) const;
    /// The material surface `surface` is drawn with: instance override, surface override, or the mesh's.
    std::shared_ptr<Material> get_active_material(int surface) const;

    /// Weight of a blend shape (0 leaves the base shape).
    void set_blend_shape_value(int shape, float weight);
    /// The `blend_shape_value` setting.
    float get_blend_shape_value(int shape) const;

    // See VisualInstance3D::get_aabb
    AABB get_aabb() const override { return _mesh ? _mesh->get_aabb() : AABB(); }
    // See VisualInstance3D::add_draw_items
    void add_draw_items(const DrawContext& context) const override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _surface_overrides;
    std::vector<float> _blend_weights;
};

}  // namespace eng

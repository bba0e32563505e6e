/*
 * Keeps one instance's material overrides and blend weights beside a mesh that others may share,
 * and turns them into draw items. Both lists grow on demand and may be shorter than the mesh's
 * own, so a missing entry reads as no override or weight 0.
 */
#include "engine/render/mesh_instance_3d.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

// The index is not checked against the mesh, so overrides can be set before a mesh is. Setting
// surface 2 first leaves null entries at 0 and 1, which fall through to the mesh's materials.
void MeshInstance3D::set_surface_override_material(int surface, std::shared_ptr<Material> material) {
    if (surface < 0) {
        push_error(str("[render] No surface ", surface));
        return;
    }
    if (static_cast<std::size_t>(surface) >= _surface_overrides.size())
        _surface_overrides.resize(surface + 1);
    _surface_overrides[surface] = std::move(material);
}

std::shared_ptr<Material> MeshInstance3D::get_surface_override_material(int surface) const {
    if (surface < 0 || static_cast<std::size_t>(surface) >= _surface_overrides.size()) return nullptr;
    return _surface_overrides[surface];
}

std::shared_ptr<Material> MeshInstance3D::get_active_material(int surface) const {
    // The first non-null material wins, from the widest override to the mesh's own.
    if (get_material_override()) return get_material_override();
    if (auto own = get_surface_override_material(surface)) return own;
    return _mesh ? _mesh->surface_get_material(surface) : nullptr;
}

void MeshInstance3D::set_blend_shape_value(int shape, float weight) {
    // The mesh must be set before its weights, since it decides which shapes exist.
    if (!_mesh || shape < 0 || shape >= _mesh->get_blend_shape_count()) {
        push_error(str("[render] No blend shape ", shape, " in the mesh"));
        return;
    }
    if (static_cast<std::size_t>(shape) >= _blend_weights.size()) _blend_weights.resize(shape + 1, 0.0f);
    _blend_weights[shape] = weight;
}

float MeshInstance3D::get_blend_shape_value(int shape) const {
    if (shape < 0 || static_cast<std::size_t>(shape) >= _blend_weights.size()) return 0.0f;
    return _blend_weights[shape];
}

void MeshInstance3D::add_draw_items(const DrawContext& context) const {
    if (!_mesh) return;
    // One non-zero weight sends every surface through blending, which copies vertex arrays on each
    // call; with all weights zero the shared surfaces are used directly.
    const bool blended =
        std::any_of(_blend_weights.begin(), _blend_weights.end(), [](float w) { return w != 0; });
    const Transform3D& transform = get_global_transform();
    const int count = _mesh->get_surface_count();
    for (int i = 0; i < count; ++i) {
        const Material* own =
            std::size_t(i) < _surface_overrides.size() ? _surface_overrides[std::size_t(i)].get() : nullptr;
        const Material* material = own ? own : _mesh->surface_get_material(i).get();
        if (blended)
            add_surface(context, _mesh->get_blended_surface(i, _blend_weights), material, transform);
        else
            add_surface(context, _mesh->get_surface(i), material, transform);
    }
}

}  // namespace eng

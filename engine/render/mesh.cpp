/*
 * Guards access to a mesh's surfaces, merges their boxes and mixes blend shapes into new geometry.
 * Reads go through `surfaces()`, which builds a stale list before handing it out.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

namespace eng {

namespace {

// The inline getters return references, so an index out of range needs a null pointer that
// outlives the call.
const std::shared_ptr<const MeshSurface> kNoSurface;
const std::shared_ptr<Material> kNoMaterial;

}  // namespace

const std::shared_ptr<const MeshSurface>& Mesh::no_surface() {
    return kNoSurface;
}

const std::shared_ptr<Material>& Mesh::no_material() {
    return kNoMaterial;
}

void Mesh::surface_set_material(int index, std::shared_ptr<Material> material) {
    // Builds a stale list first, so the index is checked against real surfaces and a later build
    // does not replace the material set here.
    surfaces();
    if (index < 0 || index >= static_cast<int>(_surfaces.size())) {
        push_error(str("[render] No surface ", index, " in a mesh of ", _surfaces.size()));
        return;
    }
    _surfaces[index].material = std::move(material);
}

AABB Mesh::merged_aabb() const {
    const auto& all = surfaces();
    if (all.empty()) return {};
    AABB box = all[0].surface->get_aabb();
    for (std::size_t i = 1; i < all.size(); ++i) box = box.merge(all[i].surface->get_aabb());
    return box;
}

std::shared_ptr<const MeshSurface> Mesh::get_blended_surface(int index,
                                                             const std::vector<float>& weights) const {
    const auto& all = surfaces();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    const Entry& e = all[index];
    MeshArrays arrays = e.surface->get_arrays();
    bool moved = false;
    for (std::size_t s = 0; s < e.blend_positions.size() && s < weights.size(); ++s) {
        if (weights[s] == 0.0f) continue;
        moved = true;
        const std::vector<Vector3>& target = e.blend_positions[s];
        // Offsets are taken from the untouched base, so shapes add up independently: base 1 with
        // targets 3 and 2 at weights 0.5 and 1 gives 1 + 1 + 1 = 3.
        for (std::size_t v = 0; v < arrays.positions.size() && v < target.size(); ++v)
            arrays.positions[v] += (target[v] - e.surface->get_arrays().positions[v]) * weights[s];
    }
    // With no weight in effect the shared surface itself is returned, keeping its id; otherwise
    // each call makes a surface with a new id.
    if (!moved) return e.surface;
    // The blended shape keeps the base normals: morphs here are small and lighting stays stable.
    return std::make_shared<MeshSurface>(e.surface->get_primitive(), std::move(arrays));
}

}  // namespace eng

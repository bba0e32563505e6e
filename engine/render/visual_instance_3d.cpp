/*
 * Lists a drawable in its world's scenario while it is in the tree, keeps its layer bits, and
 * picks how coarse a copy of a surface a view may draw.
 */
#include "engine/render/visual_instance_3d.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/mesh_surface.h"
#include "engine/render/render_scenario.h"
#include "engine/render/render_service.h"
#include "engine/scene/viewport.h"

namespace eng {

// The world tolerance is divided by the scale, as copies are measured in the surface's own space.
// With a box diagonal of 3, scale 2, depth 10 and tolerance 0.01 in perspective, nearest is 10 -
// 0.5 * 3 * 2 = 7, so a copy may stray 0.01 * 7 / 2 = 0.035.
const std::shared_ptr<const MeshSurface>& DrawContext::detail_of(
    const std::shared_ptr<const MeshSurface>& surface, const Transform3D& transform, float depth) const {
    if (detail_tolerance <= 0.0f || surface->get_details().empty()) return surface;
    // The longest axis: the root of the largest square is the largest root, and no sign is needed.
    const Basis& basis = transform.basis;
    const float largest = std::sqrt(std::max(
        {basis.x_axis().length_squared(), basis.y_axis().length_squared(), basis.z_axis().length_squared()}));
    // A zero scale would divide by zero below.
    if (largest <= 0.0f) return surface;
    // Its nearest point decides: a large shape whose middle lies far can reach close to the camera.
    const float nearest = depth - 0.5f * surface->get_aabb().size.length() * largest;
    if (perspective && nearest <= 0.0f) return surface;
    const MeshSurface::Detail* detail =
        surface->coarsest_within(detail_tolerance * (perspective ? nearest : 1.0f) / largest);
    return detail ? detail->surface : surface;
}

void VisualInstance3D::set_layer_mask_value(int layer, bool on) {
    assert(layer >= 1 && layer <= 20 && "render layers are 1..20");
    // Layer 3 gives 1 << 2 = 4.
    const std::uint32_t bit = 1u << (layer - 1);
    _layers = on ? (_layers | bit) : (_layers & ~bit);
}

bool VisualInstance3D::get_layer_mask_value(int layer) const {
    assert(layer >= 1 && layer <= 20 && "render layers are 1..20");
    return (_layers >> (layer - 1)) & 1u;
}

void VisualInstance3D::_enter_tree() {
    Node3D::_enter_tree();
    RenderService::of(*get_tree());
    _scenario = &RenderScenario::of(*get_viewport()->get_world_3d());
    _scenario->instances.push_back(this);
}

void VisualInstance3D::_exit_tree() {
    // The scenario remembered on entry is used, so the removal reaches the list that was joined.
    if (_scenario) std::erase(_scenario->instances, this);
    _scenario = nullptr;
    Node3D::_exit_tree();
}

}  // namespace eng

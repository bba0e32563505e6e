/*
 * Casts the ray in the node's space and keeps the nearest hit in `_hit`, which the getters read
 * until the next cast.
 */
#include "engine/physics/ray_cast_3d.h"

#include "engine/physics/collision_object_3d.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

void RayCast3D::force_raycast_update() {
    *_hit = {};
    // The old result is already cleared here, so a node outside a tree reports no collision.
    PhysicsSpace3D* space = PhysicsSpace3D::of(*this);
    if (!space) return;
    std::optional<PhysicsSpace3D::RayHit> hit = space->intersect_ray({
        .from = get_global_position(),
        .to = to_global(_target),
        .filter = _exceptions->filter(_filter, *this, _exclude_parent),
        .hit_from_inside = _from_inside,
    });
    if (hit) *_hit = {true, hit->collider, hit->position, hit->normal};
}

void RayCast3D::_physics_process(double /*delta*/) {
    if (_enabled) force_raycast_update();
}

}  // namespace eng

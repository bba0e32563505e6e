/*
 * Sweeps the shape through the node's space and keeps what it meets in `_hits`, in the order
 * cast_shape returns it. The indexed getters go through hit(), which checks the index against the
 * last cast.
 */
#include "engine/physics/shape_cast_3d.h"

#include "engine/core/log.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

void ShapeCast3D::force_shapecast_update() {
    _hits->clear();
    PhysicsSpace3D* space = PhysicsSpace3D::of(*this);
    if (!space || !_shape) return;
    // The motion is an offset, so only the basis applies: an unrotated, unscaled node at (5, 0, 0)
    // with target (0, -1, 0) moves by (0, -1, 0).
    const std::vector<PhysicsSpace3D::ShapeHit> found = space->cast_shape({
        .shape = _shape,
        .transform = get_global_transform(),
        .motion = get_global_basis().xform(_target),
        .margin = _margin,
        .max_results = _max_results,
        .filter = _exceptions->filter(_filter, *this, _exclude_parent),
    });
    // The weak reference lets a collider be freed between casts; its entry stays, with point and
    // normal.
    for (const PhysicsSpace3D::ShapeHit& h : found)
        _hits->push_back(Hit{Weak<CollisionObject3D>(h.collider), h.point, h.normal});
}

// The pointer leads into `_hits`, so it must not be kept past the next cast.
const ShapeCast3D::Hit* ShapeCast3D::hit(int index) const {
    if (index >= 0 && index < get_collision_count()) return &(*_hits)[std::size_t(index)];
    push_error(str("[PHYSICS] Shape cast result ", index, " asked of ", get_collision_count(), " results."));
    return nullptr;
}

CollisionObject3D* ShapeCast3D::get_collider(int index) const {
    const Hit* h = hit(index);
    return h ? h->collider.get() : nullptr;
}

Vector3 ShapeCast3D::get_collision_point(int index) const {
    const Hit* h = hit(index);
    return h ? h->point : Vector3();
}

Vector3 ShapeCast3D::get_collision_normal(int index) const {
    const Hit* h = hit(index);
    return h ? h->normal : Vector3();
}

void ShapeCast3D::_physics_process(double /*delta*/) {
    if (_enabled) force_shapecast_update();
}

}  // namespace eng

#include "engine/physics/ray_cast_3d.h"

#include <algorithm>

#include "engine/physics/collision_object_3d.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

RayCast3D::RayCast3D(const RayCast3D& other)
    : Clones(other),
      _enabled(other._enabled),
      _target(other._target),
      _mask(other._mask),
      _exclude_parent(other._exclude_parent),
      _areas(other._areas),
      _bodies(other._bodies),
      _from_inside(other._from_inside) {}

void RayCast3D::add_exception(const CollisionObject3D* object) {
    remove_exception(object);
    _exceptions.emplace_back(object);
}

void RayCast3D::remove_exception(const CollisionObject3D* object) {
    std::erase_if(_exceptions,
                  [object](const Weak<const CollisionObject3D>& w) { return w.get() == object; });
}

void RayCast3D::force_raycast_update() {
    _colliding = false;
    _collider = nullptr;
    PhysicsSpace3D* space = PhysicsSpace3D::of(*this);
    if (!space) return;
    PhysicsSpace3D::RayQuery query;
    query.from = get_global_position();
    query.to = to_global(_target);
    query.collision_mask = _mask;
    query.collide_with_areas = _areas;
    query.collide_with_bodies = _bodies;
    query.hit_from_inside = _from_inside;
    for (const auto& w : _exceptions)
        if (const CollisionObject3D* o = w.get()) query.exclude.push_back(o);
    if (auto* parent = dynamic_cast<const CollisionObject3D*>(get_parent()); parent && _exclude_parent)
        query.exclude.push_back(parent);
    std::optional<PhysicsSpace3D::RayHit> hit = space->intersect_ray(query);
    if (!hit) return;
    _colliding = true;
    _collider = hit->collider;
    _point = hit->position;
    _normal = hit->normal;
}

void RayCast3D::_physics_process(double /*delta*/) {
    if (_enabled) force_raycast_update();
}

}  // namespace eng

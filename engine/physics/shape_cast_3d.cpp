#include "engine/physics/shape_cast_3d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

ShapeCast3D::ShapeCast3D(const ShapeCast3D& other)
    : Clones(other),
      _enabled(other._enabled),
      _shape(other._shape),
      _target(other._target),
      _margin(other._margin),
      _max_results(other._max_results),
      _mask(other._mask),
      _exclude_parent(other._exclude_parent),
      _areas(other._areas),
      _bodies(other._bodies) {}

void ShapeCast3D::add_exception(const CollisionObject3D* object) {
    remove_exception(object);
    _exceptions.emplace_back(object);
}

void ShapeCast3D::remove_exception(const CollisionObject3D* object) {
    std::erase_if(_exceptions,
                  [object](const Weak<const CollisionObject3D>& w) { return w.get() == object; });
}

void ShapeCast3D::force_shapecast_update() {
    _hits.clear();
    PhysicsSpace3D* space = PhysicsSpace3D::of(*this);
    if (!space || !_shape) return;
    PhysicsSpace3D::ShapeQuery query;
    query.shape = _shape;
    query.transform = get_global_transform();
    query.motion = get_global_basis().xform(_target);
    query.margin = _margin;
    query.max_results = _max_results;
    query.collision_mask = _mask;
    query.collide_with_areas = _areas;
    query.collide_with_bodies = _bodies;
    for (const auto& w : _exceptions)
        if (const CollisionObject3D* o = w.get()) query.exclude.push_back(o);
    if (auto* parent = dynamic_cast<const CollisionObject3D*>(get_parent()); parent && _exclude_parent)
        query.exclude.push_back(parent);
    for (const PhysicsSpace3D::ShapeHit& h : space->cast_shape(query))
        _hits.push_back(Hit{Weak<CollisionObject3D>(h.collider), h.point, h.normal});
}

const ShapeCast3D::Hit* ShapeCast3D::hit(int index) const {
    if (index >= 0 && index < get_collision_count()) return &_hits[std::size_t(index)];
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

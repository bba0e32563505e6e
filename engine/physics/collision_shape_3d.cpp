/*
 * Turns a shared geometry resource into a Bullet shape for the parent collision object and tells
 * that object when to look again. Edits to the resource arrive through its changed signal, which
 * drops the cached Bullet shape and marks the object dirty. The object pointer is set only between
 * entering and leaving the tree.
 */
#include "engine/physics/collision_shape_3d.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/collision_object_3d.h"

namespace eng {

CollisionShape3D::CollisionShape3D(std::shared_ptr<Shape3D> shape) : _shape(std::move(shape)) {
    watch_shape();
}

CollisionShape3D::CollisionShape3D(const CollisionShape3D& other)
    : Clones(other), _shape(other._shape), _disabled(other._disabled) {
    watch_shape();
}

void CollisionShape3D::set_shape(std::shared_ptr<Shape3D> shape) {
    if (shape == _shape) return;
    // Disconnect before watch_shape overwrites the id, or edits to the old shape would keep
    // reaching this node.
    if (_shape) _shape->changed.disconnect(_watch);
    _shape = std::move(shape);
    watch_shape();
    shape_changed();
}

void CollisionShape3D::set_disabled(bool disabled) {
    if (disabled == _disabled) return;
    _disabled = disabled;
    if (_object) _object->mark_dirty(true);
}

std::shared_ptr<btCollisionShape> CollisionShape3D::get_bullet_shape(Vector3 scale) {
    if (!_shape) return nullptr;
    // Only the last scale is kept, so alternating between two scales rebuilds each time. A null
    // result is retried on the next call.
    if (!_bullet || !(scale == _bullet_scale)) {
        _bullet = _shape->make_bullet_shape(scale);
        _bullet_scale = scale;
    }
    return _bullet;
}

void CollisionShape3D::_enter_tree() {
    _object = dynamic_cast<CollisionObject3D*>(get_parent());
    if (_object) _object->mark_dirty(true);
}

void CollisionShape3D::_exit_tree() {
    if (_object) _object->mark_dirty(true);
    _object = nullptr;
}

void CollisionShape3D::_global_transform_changed() {
    // Also runs when the object itself moves; the object then finds the shape where it was.
    if (_object) _object->mark_dirty(false);
}

void CollisionShape3D::watch_shape() {
    _watch = _shape ? _shape->changed.connect(this, [this] { shape_changed(); }) : 0;
}

void CollisionShape3D::shape_changed() {
    _bullet.reset();
    if (_object) _object->mark_dirty(true);
}

}  // namespace eng

/*
 * Holds an object's layer and mask bits and ties the object to the physics space while it is in
 * the tree. Entering the tree fills in the link and registers with the space; leaving undoes the
 * registration. In between, filter changes and moves are passed on to the space, and outside the
 * tree they are just stored.
 */
#include "engine/physics/collision_object_3d.h"

#include <cassert>

#include "engine/physics/bullet_object.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

namespace {
// Layer 1 is bit 0 and layer 32 is bit 31. Numbers outside that range would make the shift
// undefined.
std::uint32_t bit(int layer_number) {
    assert(layer_number >= 1 && layer_number <= 32);
    return 1u << (layer_number - 1);
}
std::uint32_t with_bit(std::uint32_t bits, int layer_number, bool value) {
    return value ? bits | bit(layer_number) : bits & ~bit(layer_number);
}
}  // namespace

CollisionObject3D::CollisionObject3D(bool area) : _area(area) {}

// Out of line: the link's Bullet object is complete only here.
CollisionObject3D::CollisionObject3D(const CollisionObject3D& other) = default;

// `_exit_tree` clears the space, so an object must leave the tree before it is destroyed.
CollisionObject3D::~CollisionObject3D() {
    assert(!_link->space && "a collision object is freed inside the tree");
}

void CollisionObject3D::set_collision_layer(std::uint32_t layer) {
    if (layer == _layer) return;
    _layer = layer;
    filter_changed();
}

void CollisionObject3D::set_collision_mask(std::uint32_t mask) {
    if (mask == _mask) return;
    _mask = mask;
    filter_changed();
}

bool CollisionObject3D::get_collision_layer_value(int layer_number) const {
    return _layer & bit(layer_number);
}

void CollisionObject3D::set_collision_layer_value(int layer_number, bool value) {
    set_collision_layer(with_bit(_layer, layer_number, value));
}

bool CollisionObject3D::get_collision_mask_value(int layer_number) const {
    return _mask & bit(layer_number);
}

void CollisionObject3D::set_collision_mask_value(int layer_number, bool value) {
    set_collision_mask(with_bit(_mask, layer_number, value));
}

void CollisionObject3D::set_disable_mode(DisableMode mode) {
    _disable_mode = mode;
}

void CollisionObject3D::_enter_tree() {
    SpaceLink& link = *_link;
    link.space = PhysicsSpace3D::of(*this);
    // The Bullet object outlives a tree exit and is reused on re-entry. The layout is marked dirty
    // because shapes may have changed meanwhile.
    if (!link.bullet) link.bullet = std::make_unique<BulletObject>(*this);
    link.layout_dirty = true;
    link.disabled = removed_by_disable_mode();
    // Comes last, so the space receives a link that is already filled in.
    if (link.space) link.space->add(*this);
}

void CollisionObject3D::_exit_tree() {
    if (_link->space) _link->space->remove(*this);
    _link->space = nullptr;
}

void CollisionObject3D::_global_transform_changed() {
    mark_dirty(false);
}

void CollisionObject3D::filter_changed() {
    if (_link->space) _link->space->refilter(*this);
}

void CollisionObject3D::mark_dirty(bool layout) {
    // A pending layout change survives later plain moves. An object already marked dirty is not
    // reported to the space again.
    _link->layout_dirty = _link->layout_dirty || layout;
    if (_link->space && !_link->dirty) _link->space->mark_dirty(*this);
}

bool CollisionObject3D::removed_by_disable_mode() const {
    if (_disable_mode != DisableMode::Remove) return false;
    // The nearest node with a mode other than Inherit decides, starting at this one: an inheriting
    // object under a Disabled parent is removed, whatever the grandparent says.
    for (const Node* n = this; n; n = n->get_parent()) {
        const ProcessMode mode = n->get_process_mode();
        if (mode != ProcessMode::Inherit) return mode == ProcessMode::Disabled;
    }
    return false;
}

}  // namespace eng

/*
 * Keeps a node's transform in parent space and derives its world transform on demand. Setters
 * write the local transform, then mark the cached world transform dirty, here and down through the
 * children; the next world read rebuilds it, refreshing ancestors first. World-space setters
 * convert into parent space and go through the local setters. Euler angles and scale are a second
 * lazy cache over the local basis, with its own dirty flag.
 */
#include "engine/scene/node_3d.h"

#include "engine/math/math_funcs.h"

namespace eng {

namespace {
Basis compose(Vector3 euler, Vector3 scale) {
    return Basis::from_euler(euler).scaled_local(scale);
}
Vector3 degrees(Vector3 r) {
    return Vector3(rad_to_deg(r.x), rad_to_deg(r.y), rad_to_deg(r.z));
}
Vector3 radians(Vector3 d) {
    return Vector3(deg_to_rad(d.x), deg_to_rad(d.y), deg_to_rad(d.z));
}
}  // namespace

Node3D::~Node3D() {
    // The node part frees the children after this part is gone: from here on they have no 3-D parent.
    const int count = get_child_count(true);
    for (int i = 0; i < count; ++i)
        if (Node3D* c = get_child(i, true)->as_node_3d()) c->_global->parent = nullptr;
}

const Transform3D& Node3D::get_transform() const {
    return _local;
}

void Node3D::set_transform(const Transform3D& transform) {
    _local = transform;
    _euler_dirty = true;
    local_changed();
}

// Splits the basis into scale and angles only after something other than set_rotation or set_scale
// has written it. Those two store their input as given, so an angle of 7 radians reads back as 7
// instead of a wrapped equivalent.
void Node3D::refresh_euler() const {
    if (!_euler_dirty) return;
    _scale = _local.basis.get_scale();
    _euler = _local.basis.get_euler();
    _euler_dirty = false;
}

Vector3 Node3D::get_rotation() const {
    refresh_euler();
    return _euler;
}

void Node3D::set_rotation(Vector3 radians_yxz) {
    // The scale must be current before the basis is rebuilt from it. After a set_basis that
    // doubles the size, a stale scale of 1 would shrink the node.
    refresh_euler();
    _euler = radians_yxz;
    _local.basis = compose(_euler, _scale);
    local_changed();
}

Vector3 Node3D::get_rotation_degrees() const {
    return degrees(get_rotation());
}

void Node3D::set_rotation_degrees(Vector3 d) {
    set_rotation(radians(d));
}

Vector3 Node3D::get_scale() const {
    refresh_euler();
    return _scale;
}

void Node3D::set_scale(Vector3 scale) {
    refresh_euler();
    _scale = scale;
    _local.basis = compose(_euler, _scale);
    local_changed();
}

void Node3D::set_basis(const Basis& basis) {
    _local.basis = basis;
    _euler_dirty = true;
    local_changed();
}

Quaternion Node3D::get_quaternion() const {
    return _local.basis.get_rotation_quaternion();
}

void Node3D::set_quaternion(const Quaternion& q) {
    // Read before the basis is overwritten, since the scale may still have to be extracted from
    // it.
    Vector3 scale = get_scale();
    _local.basis = Basis(q).scaled_local(scale);
    _euler_dirty = true;
    local_changed();
}

Node3D* Node3D::get_parent_node_3d() const {
    return _top_level ? nullptr : _global->parent;
}

void Node3D::_parent_changed() {
    // Looked up here, once a move, rather than on every read of the global transform.
    _global->parent = get_parent() ? get_parent()->as_node_3d() : nullptr;
    invalidate_global();
}

const Transform3D& Node3D::get_global_transform() const {
    if (_global->dirty) {
        const Node3D* parent = get_parent_node_3d();
        // The recursion leaves every ancestor it passes through clean, which keeps the rule that
        // nothing clean sits below a dirty parent it depends on. With an unrotated, unscaled
        // parent at x = 10, a local x of 1 gives 11.
        _global->transform = parent ? parent->get_global_transform() * _local : _local;
        _global->dirty = false;
    }
    return _global->transform;
}

void Node3D::set_global_transform(const Transform3D& transform) {
    const Node3D* parent = get_parent_node_3d();
    set_transform(parent ? parent->get_global_transform().affine_inverse() * transform : transform);
}

void Node3D::set_global_position(Vector3 position) {
    const Node3D* parent = get_parent_node_3d();
    // Changes only the local origin, so the stored Euler angles survive, unlike with
    // set_global_transform.
    set_position(parent ? parent->get_global_transform().affine_inverse().xform(position) : position);
}

void Node3D::set_global_basis(const Basis& basis) {
    Transform3D t = get_global_transform();
    t.basis = basis;
    set_global_transform(t);
}

Vector3 Node3D::get_global_rotation() const {
    return get_global_transform().basis.get_euler();
}

void Node3D::set_global_rotation(Vector3 radians_yxz) {
    Transform3D t = get_global_transform();
    t.basis = compose(radians_yxz, t.basis.get_scale());
    set_global_transform(t);
}

void Node3D::look_at(Vector3 target, Vector3 up, bool use_model_front) {
    Transform3D t = get_global_transform();
    Vector3 scale = t.basis.get_scale();
    t = t.looking_at(target, up, use_model_front);
    // Puts back the world scale read before the turn.
    t.basis = t.basis.scaled_local(scale);
    set_global_transform(t);
}

void Node3D::look_at_from_position(Vector3 position, Vector3 target, Vector3 up, bool use_model_front) {
    set_global_position(position);
    look_at(target, up, use_model_front);
}

void Node3D::rotate(Vector3 axis, float angle) {
    _local.basis = _local.basis.rotated(axis, angle);
    _euler_dirty = true;
    local_changed();
}

void Node3D::rotate_object_local(Vector3 axis, float angle) {
    // Multiplying on the right applies the turn in the node's own axes.
    _local.basis = _local.basis * Basis(axis, angle);
    _euler_dirty = true;
    local_changed();
}

void Node3D::translate(Vector3 offset) {
    // The offset is scaled as well as rotated: at scale 2, an offset of 1 moves the node 2 units
    // in parent space.
    _local.origin += _local.basis.xform(offset);
    local_changed();
}

void Node3D::global_translate(Vector3 offset) {
    set_global_position(get_global_position() + offset);
}

void Node3D::set_as_top_level(bool top_level) {
    if (top_level == _top_level) return;
    // Switching keeps the node where it is in the world.
    Transform3D global = get_global_transform();
    _top_level = top_level;
    // The transform read above left the cache clean, so it must be dirtied now that the parent
    // space differs. The flag is switched first so that the call below converts into the new
    // space.
    invalidate_global();
    set_global_transform(global);
}

void Node3D::set_visible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    visibility_changed.emit();
}

bool Node3D::is_visible_in_tree() const {
    // The walk ends at a top-level node, so hidden ancestors above it don't count.
    for (const Node3D* n = this; n; n = n->get_parent_node_3d())
        if (!n->_visible) return false;
    return is_inside_tree();
}

std::function<void()> Node3D::_global_restorer() {
    Transform3D global = get_global_transform();
    // Holds a copy of the transform but a bare pointer to the node, which must outlive the
    // returned function.
    return [this, global] { set_global_transform(global); };
}

void Node3D::invalidate_global() {
    // A dirty node implies dirty descendants: nothing below can have refreshed since.
    if (_global->dirty) return;
    _global->dirty = true;
    _global_transform_changed();
    const int count = get_child_count(true);
    for (int i = 0; i < count; ++i) {
        Node3D* c = get_child(i, true)->as_node_3d();
        // A top-level child doesn't depend on this transform, so its whole branch stays valid.
        if (c && !c->_top_level) c->invalidate_global();
    }
}

}  // namespace eng

#pragma once

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/math/basis.h"
#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"

namespace eng {

/// A node with a place in 3-D space. Its parent space is its parent's if that is a Node3D (and it is not
/// top-level); otherwise the world. Rotation is kept as Euler angles (YXZ) so that tweening an axis
/// round-trips exactly.
class Node3D : public Clones<Node3D, Node> {
public:
    Node3D() = default;
    /// Copies the transform and the flags; a copy works out its global transform afresh.
    Node3D(const Node3D& other) = default;

    /// The transform in parent space.
    const Transform3D& get_transform() const;
    void set_transform(const Transform3D& transform);
    Vector3 get_position() const { return _local.origin; }
    void set_position(Vector3 position);
    /// Euler angles in radians, YXZ order.
    Vector3 get_rotation() const;
    void set_rotation(Vector3 radians);
    Vector3 get_rotation_degrees() const;
    void set_rotation_degrees(Vector3 degrees);
    Vector3 get_scale() const;
    void set_scale(Vector3 scale);
    Basis get_basis() const { return _local.basis; }
    void set_basis(const Basis& basis);
    Quaternion get_quaternion() const;
    void set_quaternion(const Quaternion& q);

    /// The transform in world space.
    const Transform3D& get_global_transform() const;
    void set_global_transform(const Transform3D& transform);
    Vector3 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector3 position);
    Basis get_global_basis() const { return get_global_transform().basis; }
    void set_global_basis(const Basis& basis);
    Vector3 get_global_rotation() const;
    void set_global_rotation(Vector3 radians);

    /// Turns so that -Z (or +Z with `use_model_front`) faces `target` in world space.
    void look_at(Vector3 target, Vector3 up = Vector3::UP, bool use_model_front = false);
    /// Moves to `position`, then looks at `target`.
    void look_at_from_position(Vector3 position, Vector3 target, Vector3 up = Vector3::UP,
                               bool use_model_front = false);
    /// Rotates about an axis of parent space.
    void rotate(Vector3 axis, float angle);
    /// Rotates about an axis of its own space.
    void rotate_object_local(Vector3 axis, float angle);
    void rotate_x(float angle) { rotate(Vector3(1, 0, 0), angle); }
    void rotate_y(float angle) { rotate(Vector3(0, 1, 0), angle); }
    void rotate_z(float angle) { rotate(Vector3(0, 0, 1), angle); }
    /// Moves along its own axes.
    void translate(Vector3 offset);
    /// Moves in world space.
    void global_translate(Vector3 offset);
    /// A world point in this node's space, and back.
    Vector3 to_local(Vector3 global_point) const {
        return get_global_transform().affine_inverse().xform(global_point);
    }
    Vector3 to_global(Vector3 local_point) const { return get_global_transform().xform(local_point); }

    /// A top-level node ignores its parent's transform.
    void set_as_top_level(bool top_level);
    bool is_set_as_top_level() const { return _top_level; }
    /// The parent if it is a Node3D and this node is not top-level.
    Node3D* get_parent_node_3d() const;

    bool is_visible() const { return _visible; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Visible itself and through every Node3D above it.
    bool is_visible_in_tree() const;

    /// Emitted when `visible` changes.
    Signal<> visibility_changed;

protected:
    /// Called whenever the global transform may have changed (a move of this node or of an ancestor). It runs
    /// once per change that finds the transform fresh, and must not read the transform back.
    virtual void _global_transform_changed() {}

    std::function<void()> _global_restorer() override;
    void _parent_changed() override { invalidate_global(); }

private:
    void local_changed();
    void invalidate_global();
    void refresh_euler() const;

    Transform3D _local;
    mutable Vector3 _euler;
    mutable Vector3 _scale{1, 1, 1};
    mutable bool _euler_dirty = false;
    bool _visible = true;
    bool _top_level = false;

    struct GlobalCache {
        Transform3D transform;
        bool dirty = true;
    };
    mutable RunState<GlobalCache> _global;
};

}  // namespace eng

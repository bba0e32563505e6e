#pragma once

#include "engine/core/property.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/math/basis.h"
#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/property_names.h"

namespace eng {

/// A node with a place in 3-D space. Its parent space is its parent's if that is a Node3D (and it is not
/// top-level); otherwise the world. Rotation is kept as Euler angles (YXZ) so that tweening an axis
/// round-trips exactly.
class Node3D : public Clones<Node3D, Node> {
public:
    Node3D() = default;
    /// Copies the transform and the flags; a copy works out its global transform afresh.
    Node3D(const Node3D& other) = default;
    ~Node3D() override;

    /// The transform in parent space.
    const Transform3D& get_transform() const;
    void set_transform(const Transform3D& transform);
    Vector3 get_position() const { return _local.origin; }
    void set_position(Vector3 position) {
        _local.origin = position;
        local_changed();
    }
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
    // See Node::as_node_3d
    Node3D* as_node_3d() override { return this; }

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
    // See Node::_parent_changed
    void _parent_changed() override;

private:
    // Inline, as tweens and animation tracks write positions by the thousand; a dirty node has nothing
    // to tell.
    void local_changed() {
        if (!_global->dirty) invalidate_global();
    }
    void invalidate_global();
    void refresh_euler() const;

    // A move writes the local origin and reads whether the global transform is dirty: side by side, so
    // that most moves touch one cache line of the node.
    Transform3D _local;
    struct GlobalCache {
        bool dirty = true;
        Node3D* parent = nullptr;  ///< the parent if it is a Node3D, found whenever the parent changes
        Transform3D transform;
    };
    mutable RunState<GlobalCache> _global;
    mutable Vector3 _euler;
    mutable Vector3 _scale{1, 1, 1};
    mutable bool _euler_dirty = false;
    bool _visible = true;
    bool _top_level = false;
};

/// The property handles of Node3D for tweens and animation tracks.
namespace prop {

namespace detail {
/// Component `i` of `v` replaced by `value`.
inline Vector3 with_axis(Vector3 v, int i, float value) {
    v[i] = value;
    return v;
}
}  // namespace detail

/// Position in parent space.
inline constexpr Property<Node3D, Vector3> position{[](const Node3D& n) { return n.get_position(); },
                                                    [](Node3D& n, const Vector3& v) { n.set_position(v); },
                                                    "position"};
/// One axis of the position.
inline constexpr Property<Node3D, float> position_x{
    [](const Node3D& n) { return n.get_position().x; },
    [](Node3D& n, const float& v) { n.set_position(detail::with_axis(n.get_position(), 0, v)); },
    "position:x"};
/// One axis of the position.
inline constexpr Property<Node3D, float> position_y{
    [](const Node3D& n) { return n.get_position().y; },
    [](Node3D& n, const float& v) { n.set_position(detail::with_axis(n.get_position(), 1, v)); },
    "position:y"};
/// One axis of the position.
inline constexpr Property<Node3D, float> position_z{
    [](const Node3D& n) { return n.get_position().z; },
    [](Node3D& n, const float& v) { n.set_position(detail::with_axis(n.get_position(), 2, v)); },
    "position:z"};
/// Position in world space.
inline constexpr Property<Node3D, Vector3> global_position{
    [](const Node3D& n) { return n.get_global_position(); },
    [](Node3D& n, const Vector3& v) { n.set_global_position(v); }, "global_position"};

/// Euler rotation in radians (YXZ).
inline constexpr Property<Node3D, Vector3> rotation{[](const Node3D& n) { return n.get_rotation(); },
                                                    [](Node3D& n, const Vector3& v) { n.set_rotation(v); },
                                                    "rotation"};
/// One axis of the rotation, in radians.
inline constexpr Property<Node3D, float> rotation_x{
    [](const Node3D& n) { return n.get_rotation().x; },
    [](Node3D& n, const float& v) { n.set_rotation(detail::with_axis(n.get_rotation(), 0, v)); },
    "rotation:x"};
/// One axis of the rotation, in radians.
inline constexpr Property<Node3D, float> rotation_y{
    [](const Node3D& n) { return n.get_rotation().y; },
    [](Node3D& n, const float& v) { n.set_rotation(detail::with_axis(n.get_rotation(), 1, v)); },
    "rotation:y"};
/// One axis of the rotation, in radians.
inline constexpr Property<Node3D, float> rotation_z{
    [](const Node3D& n) { return n.get_rotation().z; },
    [](Node3D& n, const float& v) { n.set_rotation(detail::with_axis(n.get_rotation(), 2, v)); },
    "rotation:z"};
/// Euler rotation in degrees (YXZ).
inline constexpr Property<Node3D, Vector3> rotation_degrees{
    [](const Node3D& n) { return n.get_rotation_degrees(); },
    [](Node3D& n, const Vector3& v) { n.set_rotation_degrees(v); }, "rotation_degrees"};
/// One axis of the rotation, in degrees.
inline constexpr Property<Node3D, float> rotation_degrees_x{
    [](const Node3D& n) { return n.get_rotation_degrees().x; },
    [](Node3D& n, const float& v) {
        n.set_rotation_degrees(detail::with_axis(n.get_rotation_degrees(), 0, v));
    },
    "rotation_degrees:x"};
/// One axis of the rotation, in degrees.
inline constexpr Property<Node3D, float> rotation_degrees_y{
    [](const Node3D& n) { return n.get_rotation_degrees().y; },
    [](Node3D& n, const float& v) {
        n.set_rotation_degrees(detail::with_axis(n.get_rotation_degrees(), 1, v));
    },
    "rotation_degrees:y"};
/// One axis of the rotation, in degrees.
inline constexpr Property<Node3D, float> rotation_degrees_z{
    [](const Node3D& n) { return n.get_rotation_degrees().z; },
    [](Node3D& n, const float& v) {
        n.set_rotation_degrees(detail::with_axis(n.get_rotation_degrees(), 2, v));
    },
    "rotation_degrees:z"};
/// Rotation as a quaternion (interpolated by slerp).
inline constexpr Property<Node3D, Quaternion> quaternion{
    [](const Node3D& n) { return n.get_quaternion(); },
    [](Node3D& n, const Quaternion& q) { n.set_quaternion(q); }, "quaternion"};

/// Scale along the local axes.
inline constexpr Property<Node3D, Vector3> scale{[](const Node3D& n) { return n.get_scale(); },
                                                 [](Node3D& n, const Vector3& v) { n.set_scale(v); },
                                                 "scale"};
/// One axis of the scale.
inline constexpr Property<Node3D, float> scale_x{
    [](const Node3D& n) { return n.get_scale().x; },
    [](Node3D& n, const float& v) { n.set_scale(detail::with_axis(n.get_scale(), 0, v)); }, "scale:x"};
/// One axis of the scale.
inline constexpr Property<Node3D, float> scale_y{
    [](const Node3D& n) { return n.get_scale().y; },
    [](Node3D& n, const float& v) { n.set_scale(detail::with_axis(n.get_scale(), 1, v)); }, "scale:y"};
/// One axis of the scale.
inline constexpr Property<Node3D, float> scale_z{
    [](const Node3D& n) { return n.get_scale().z; },
    [](Node3D& n, const float& v) { n.set_scale(detail::with_axis(n.get_scale(), 2, v)); }, "scale:z"};

/// The whole transform in parent space.
inline constexpr Property<Node3D, Transform3D> transform{
    [](const Node3D& n) { return n.get_transform(); },
    [](Node3D& n, const Transform3D& t) { n.set_transform(t); }, "transform"};
/// Visibility (tweens switch it half-way, animation tracks at keys).
inline constexpr Property<Node3D, bool> visible{[](const Node3D& n) { return n.is_visible(); },
                                                [](Node3D& n, const bool& v) { n.set_visible(v); },
                                                "visible"};

}  // namespace prop

/// Node3D's handles by name.
inline const PropertyNames<prop::position, prop::position_x, prop::position_y, prop::position_z,
                           prop::global_position, prop::rotation, prop::rotation_x, prop::rotation_y,
                           prop::rotation_z, prop::rotation_degrees, prop::rotation_degrees_x,
                           prop::rotation_degrees_y, prop::rotation_degrees_z, prop::quaternion, prop::scale,
                           prop::scale_x, prop::scale_y, prop::scale_z, prop::transform, prop::visible>
    node_3d_property_names;

}  // namespace eng

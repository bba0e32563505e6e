#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

namespace eng {

/// A typed handle on one property of class C: its getter, its setter (setters run, with their side
/// effects) and a name for logs. Build handles from captureless lambdas as `inline constexpr` values;
/// tweens and animation tracks address properties only through them.
template <class C, class V>
struct Property {
    V (*get)(const C&);         ///< Reads the value.
    void (*set)(C&, const V&);  ///< Writes the value through the class's setter.
    const char* name;           ///< Name for logs ("position:x").
};

/// The built-in property handles, here those of Node3D. Other classes define theirs in `prop` too, in the
/// header of the class, prefixing the class where Node3D took the name (`prop::control_position`).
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

}  // namespace eng

#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/property.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Turning at a limited rate, tumbling and trembling of nodes hit by forces, falls with a bounce and
/// jumps in world space.
class TransformUtils {
public:
    /// This frame's turn in radians about `axis` from the current to the target direction: the signed
    /// angle clamped to ± `max_angle_deg`, times `delta`.
    static float linear_rotation_angle_rad(eng::Vector3 current_direction, eng::Vector3 target_direction,
                                           eng::Vector3 axis, float delta, float max_angle_deg);
    /// Tilts the node's up axis toward up + 0.1 × `force` (the world force taken into the parent's space);
    /// `up` is not used. Returns the node.
    static eng::Node3D* tumble_rotation_only(eng::Node3D* node, eng::Vector3 force,
                                             eng::Vector3 up = eng::Vector3::UP);
    /// Tumbles the node, then raises it along `up` so a box with that corner size stands on its edge.
    static eng::Node3D* tumble_rect(eng::Node3D* node, eng::Vector3 force,
                                    eng::Vector3 corner_size_xz = eng::Vector3::ZERO,
                                    eng::Vector3 up = eng::Vector3::UP);
    /// Tumbles the node, then raises it along `up` so a disc of `radius` stands on its rim.
    static eng::Node3D* tumble_circle(eng::Node3D* node, eng::Vector3 force, float radius = 0.0f,
                                      eng::Vector3 up = eng::Vector3::UP);
    /// Raises the node's world position by `from` at once, then appends the fall back and a small bounce,
    /// each relative on `property`. Returns the tween.
    static eng::Tween& tween_fall(
        eng::Node3D* node, eng::Tween& tween, double duration = 0.85, double bounce_duration = 0.65,
        eng::Vector3 from = eng::Vector3::UP * 25.0f,
        const eng::Property<eng::Node3D, eng::Vector3>& property = eng::prop::global_position);
    /// Appends a wobble like a coin spinning down, dying out at the end of `duration`.
    static eng::MethodTweener<float>& tremble_up_rotation_coin(eng::Node3D* node, eng::Tween& tween,
                                                               float circular_radius, float amount_of_circles,
                                                               eng::Vector3 pendulum_radius,
                                                               float amount_of_pendulums, double duration,
                                                               eng::Vector3 up = eng::Vector3::UP);
    /// Sets the node's local position to `origin` plus a random tremble of `force`.
    static void tremble(eng::Node3D* node, eng::Vector3 force, eng::Vector3 origin = eng::Vector3::ZERO);
    /// Each axis random within ± half of that axis of `force`.
    static eng::Vector3 get_tremble_vector(eng::Vector3 force);
    /// Appends a jump of the node's world position from where it is now to `destination_global`.
    static eng::MethodTweener<float>& tween_jump_global(eng::Node3D* node, eng::Tween& tween,
                                                        eng::Vector3 destination_global,
                                                        eng::Vector3 jump_height_and_direction,
                                                        double duration);
    /// The same toward a destination asked again at every step; the origin is where the node is now.
    static eng::MethodTweener<float>& tween_jump_global_dynamic(
        eng::Node3D* node, eng::Tween& tween, std::function<eng::Vector3()> destination_global,
        eng::Vector3 jump_height_and_direction, double duration);
};

/*
 * Tilts, shakes, drops and throws nodes, either at once or by appending steps to a tween the
 * caller supplies. The tumble functions share one tilt that replaces the node's basis, and the
 * lifting variants read the resulting angles to set its height. The coin wobble drives the same
 * tilt from a tween, with a force that fades to nothing. Both jump functions end in the same tween
 * helper.
 */
#include "game/systems/math/transform_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/math/basis_utils.h"
#include "game/systems/math/tween_utils.h"
#include "game/systems/math/vector_utils.h"

namespace {

// How far a unit of force tilts the up axis: a force of 10 tilts it by 45 degrees.
constexpr float TUMBLE_FORCE_SCALE = 0.1f;
// Height of the bounce after a fall.
constexpr float FALL_BOUNCE_HEIGHT = 2.5f;

}  // namespace

float TransformUtils::linear_rotation_angle_rad(eng::Vector3 current_direction, eng::Vector3 target_direction,
                                                eng::Vector3 axis, float delta, float max_angle_deg) {
    const float angle = current_direction.signed_angle_to(target_direction, axis);
    const float max_angle = eng::deg_to_rad(max_angle_deg);
    // The clamp comes before the scaling, so the limit acts as a rate: 90 degrees to go with a
    // limit of 45 and delta 0.1 turns 4.5 degrees, about 0.079 radians. Within the limit the step
    // is a fraction of the remaining angle and shrinks as the target nears.
    return std::clamp(angle, -max_angle, max_angle) * delta;
}

eng::Node3D* TransformUtils::tumble_rotation_only(eng::Node3D* node, eng::Vector3 force, eng::Vector3) {
    eng::Node3D* parent = node->get_parent_node_3d();
    // The basis set below is relative to the parent, so the world force has to be brought into the
    // parent's space first.
    const eng::Vector3 local_force = parent ? parent->get_global_basis().inverse().xform(force) : force;
    // The whole local basis is replaced, so any earlier rotation or scale of the node is lost and
    // repeated calls do not add up.
    node->set_basis(BasisUtils::rotate_from_up_to(eng::Vector3::UP + local_force * TUMBLE_FORCE_SCALE));
    return node;
}

eng::Node3D* TransformUtils::tumble_rect(eng::Node3D* node, eng::Vector3 force, eng::Vector3 corner_size_xz,
                                         eng::Vector3 up) {
    tumble_rotation_only(node, force, up);
    // The squared length is tested, so corner sizes up to 0.1 long leave the position untouched.
    if (corner_size_xz.length_squared() > 0.01f) {
        const eng::Vector3 euler = node->get_rotation();
        node->set_position(up * (std::abs(std::sin(euler.x)) * std::abs(corner_size_xz.x) +
                                 std::abs(std::sin(euler.z)) * std::abs(corner_size_xz.z)));
    }
    return node;
}

eng::Node3D* TransformUtils::tumble_circle(eng::Node3D* node, eng::Vector3 force, float radius,
                                           eng::Vector3 up) {
    tumble_rotation_only(node, force, up);
    if (radius > 0.0f) {
        // The angles must be read after the tumble, since they measure the new tilt.
        const eng::Vector3 euler = node->get_rotation();
        // Overwrites the local position instead of adding to it. A radius of 2 tilted 30 degrees
        // about x alone is raised by 0.5 × 2 = 1.
        node->set_position(up * (std::abs(std::sin(euler.x)) + std::abs(std::sin(euler.z))) * radius);
    }
    return node;
}

eng::Tween& TransformUtils::tween_fall(eng::Node3D* node, eng::Tween& tween, double duration,
                                       double bounce_duration, eng::Vector3 from,
                                       const eng::Property<eng::Node3D, eng::Vector3>& property) {
    // The lift happens when the tween is built, not when its steps start, so earlier steps in the
    // same tween would leave the node waiting up there.
    node->set_global_position(node->get_global_position() + from);
    const eng::Vector3 bounce = eng::Vector3::UP * FALL_BOUNCE_HEIGHT;
    // The relative steps cancel out: the fall undoes the lift and the second half of the bounce
    // undoes the first, so the node ends where it stood. With the default times this takes 0.85 +
    // 0.65 = 1.5 seconds.
    tween.tween_property(node, property, -from, duration)
        .as_relative()
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Quad);
    tween.tween_property(node, property, bounce, bounce_duration * 0.5)
        .as_relative()
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Quart);
    tween.tween_property(node, property, -bounce, bounce_duration * 0.5)
        .as_relative()
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Quart);
    return tween;
}

eng::MethodTweener<float>& TransformUtils::tremble_up_rotation_coin(
    eng::Node3D* node, eng::Tween& tween, float circular_radius, float amount_of_circles,
    eng::Vector3 pendulum_radius, float amount_of_pendulums, double duration, eng::Vector3 up) {
    // The tween may outlive the node, so the step holds it weakly and does nothing once it is
    // gone.
    eng::Weak<eng::Node3D> target(node);
    auto step = [target, circular_radius, amount_of_circles, pendulum_radius, amount_of_pendulums,
                 up](float v) {
        eng::Node3D* alive = target.get();
        if (!alive) return;
        const eng::Vector3 circle =
            VectorUtils::get_circle_point(v * amount_of_circles * eng::TAU) * circular_radius * (1.0f - v);
        const eng::Vector3 pendulum =
            pendulum_radius * std::sin(v * amount_of_pendulums * eng::TAU) * (1.0f - v);
        // Both parts shrink with 1 - v: with 4 circles, v = 0.5 is two full turns in at half
        // strength. At v = 1 the force is zero, which leaves the node upright.
        tumble_rotation_only(alive, circle + pendulum, up);
    };
    return tween.tween_method(eng::Callable<void(float)>(std::move(step), "tremble_coin"), 0.0f, 1.0f,
                              duration);
}

void TransformUtils::tremble(eng::Node3D* node, eng::Vector3 force, eng::Vector3 origin) {
    // The shake is added to a fixed origin, not to the current position, so calling this every
    // frame does not make the node drift.
    node->set_position(origin + get_tremble_vector(force));
}

eng::Vector3 TransformUtils::get_tremble_vector(eng::Vector3 force) {
    // An axis with zero force stays still.
    return eng::Vector3(eng::randf_range(-force.x, force.x), eng::randf_range(-force.y, force.y),
                        eng::randf_range(-force.z, force.z)) *
           0.5f;
}

eng::MethodTweener<float>& TransformUtils::tween_jump_global(eng::Node3D* node, eng::Tween& tween,
                                                             eng::Vector3 destination_global,
                                                             eng::Vector3 jump_height_and_direction,
                                                             double duration) {
    // A constant function stands for the fixed destination, so both kinds of jump share one path.
    return tween_jump_global_dynamic(
        node, tween, [destination_global] { return destination_global; }, jump_height_and_direction,
        duration);
}

eng::MethodTweener<float>& TransformUtils::tween_jump_global_dynamic(
    eng::Node3D* node, eng::Tween& tween, std::function<eng::Vector3()> destination_global,
    eng::Vector3 jump_height_and_direction, double duration) {
    // The origin is taken when the step is built, not when it starts.
    const eng::Vector3 origin = node->get_global_position();
    // The destination function is kept and called while the tween runs, so whatever it captures
    // must stay valid until the jump ends.
    return TweenUtils::tween_jump_vector3_dynamic<eng::Node3D>(
        node, tween, eng::prop::global_position, [origin] { return origin; }, std::move(destination_global),
        jump_height_and_direction, duration);
}

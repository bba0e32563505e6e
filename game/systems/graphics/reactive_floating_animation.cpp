/*
 * Moves an inertia point after the node each frame and turns the node by the lag between them. The
 * lag is limited first, then sets the point's speed and the yaw, while the tilt uses the point
 * already moved. The yaw limit is converted once in `_ready`, so changing `yaw_max_degrees` later
 * has no effect.
 */
#include "game/systems/graphics/reactive_floating_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/quaternion.h"

namespace {

// Shorter than this, a direction has none: the node then stands upright.
constexpr float MIN_LENGTH = 1e-6f;

// A length has no sign, so lagging to either side turns the same way; a near-zero `onto` gives 0
// instead of a division by zero.
float projected_length(eng::Vector3 d, eng::Vector3 onto) {
    return onto.length_squared() > MIN_LENGTH ? d.project(onto).length() : 0.0f;
}

}  // namespace

void ReactiveFloatingAnimation::centralize() {
    _inertia = get_global_position();
}

void ReactiveFloatingAnimation::_ready() {
    _yaw_max = eng::deg_to_rad(std::abs(yaw_max_degrees));
    centralize();
}

void ReactiveFloatingAnimation::_process(double delta) {
    const eng::Vector3 position = get_global_position();
    eng::Vector3 d = position - _inertia;
    // With a limit of 1, a lag of 3 pulls the point to 1 behind the node.
    if (d.length() > max_inertia_distance) {
        _inertia = position - d.normalized() * max_inertia_distance;
        d = position - _inertia;
    }
    // With the default speeds, a lag of 0.5 gives 1 + 0.5 * 5 = 3.5 units per second.
    const eng::Vector3 velocity = d.normalized() * inertia_absolute_velocity + d * inertia_relative_velocity;
    const float step = float(delta);
    if (allow_inertia_to_overshoot)
        _inertia += velocity * step;
    else
        _inertia = _inertia.move_toward(position, velocity.length() * step);

    const float yaw = std::min(projected_length(d, yaw_project), _yaw_max);
    const eng::Vector3 aim = _inertia + late_distance - position;
    const eng::Quaternion tilt = aim.length() > MIN_LENGTH
                                     ? eng::Quaternion::shortest_arc(eng::Vector3::UP, aim.normalized())
                                     : eng::Quaternion::IDENTITY;
    // The product applies this turn first and the tilt second, so the node spins about its own up
    // axis and then leans.
    const eng::Quaternion turn(eng::Vector3::UP, yaw_multiplier * yaw);
    set_quaternion(tilt * turn);
}

/*
 * Prepares axis and speed once, then turns the node a little each frame.
 */
#include "game/systems/utils/constant_rotation.h"

#include "engine/math/math_funcs.h"

void ConstantRotation::_ready() {
    axis = axis.normalized();
    // Overwrites the field, which holds radians per second from here on.
    if (angle_degrees) angleVelocity = eng::deg_to_rad(angleVelocity);
}

void ConstantRotation::_process(double delta) {
    rotate(axis, angleVelocity * float(delta));
}

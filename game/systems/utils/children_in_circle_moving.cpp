/*
 * Turns each rate into one walk step per tick; a zero rate skips the walk, including its placing
 * and dropping of nodes.
 */
#include "game/systems/utils/children_in_circle_moving.h"

void ChildrenInCircleMoving::_process(double delta) {
    if (velocity_degrees != 0.0f) walk_elements(float(delta) * eng::deg_to_rad(velocity_degrees));
}

void ChildrenInCircleMoving::_physics_process(double delta) {
    if (velocity_physics_degrees != 0.0f)
        walk_elements(float(delta) * eng::deg_to_rad(velocity_physics_degrees));
}

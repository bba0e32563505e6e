/*
 * Draws the puff's angle in degrees and converts it to radians for the turn; without a puff
 * nothing happens.
 */
#include "game/elements/neutral/props/cloud.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"

void Cloud::_ready() {
    if (eng::Node3D* puff = transform_obj.get())
        puff->rotate(eng::Vector3::RIGHT, eng::deg_to_rad(eng::randf_range(0.0f, 360.0f)));
}

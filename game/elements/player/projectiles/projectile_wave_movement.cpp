/*
 * Overwrites the node's whole local position and rotation each physics step, so any other offset
 * belongs on its parent.
 */
#include "game/elements/player/projectiles/projectile_wave_movement.h"

#include <cmath>

void Projectile_WaveMovement::_physics_process(double delta) {
    const float step = float(delta) * frequency * eng::TAU;
    const float x = std::cos(_t) * amplitude;
    set_position(eng::Vector3(x, 0.0f, 0.0f));
    // Looks one step ahead, so the lean matches the sideways move about to follow.
    const float dx = std::cos(_t + step) * amplitude - x;
    set_rotation(eng::Vector3(0.0f, dx * rotation_factor, 0.0f));
    _t += step;
}

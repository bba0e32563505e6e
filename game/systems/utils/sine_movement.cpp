/*
 * Records the node's position on ready, then on each unstopped frame sets it to that rest plus a
 * sine offset.
 */
#include "game/systems/utils/sine_movement.h"

#include <cmath>

#include "engine/math/math_funcs.h"

void SineMovement::_ready() {
    _rest = get_position();
}

void SineMovement::_process(double delta) {
    if (stopped) return;
    set_position(_rest + amplitude * std::sin(_t + offset * eng::TAU));
    _t += float(delta) * frequency_revolutions_per_second * eng::TAU;
}

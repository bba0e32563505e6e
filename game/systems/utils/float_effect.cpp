/*
 * Each frame places the node at its stored rest position plus offsets computed afresh, so they do
 * not accumulate.
 */
#include "game/systems/utils/float_effect.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/math/vector_utils.h"

void FloatEffect::_ready() {
    _rest = get_position();
    if (random_offset) offset01 = eng::randf();
    _phase = offset01 * eng::TAU;
}

void FloatEffect::_process(double delta) {
    set_position(_rest + amplitude * std::sin(_t + _phase) +
                 VectorUtils::get_ellipsis_point(_t, ellipsis_pow, ellipsis_frequency, ellipsis_up,
                                                 ellipsis_amplitude));
    // Time is kept in radians: at one revolution per second, 0.25 s adds about 1.57.
    _t += float(delta) * revolutionsPerSecond * eng::TAU;
}

/*
 * Maps a path parameter to a point on a sine weave, in a frame captured once so later movement of
 * the node changes nothing.
 */
#include "game/elements/enemy/snake/snake_path_generator.h"

#include <cmath>

#include "engine/math/math_funcs.h"

void SnakePathGenerator::initialize() {
    const eng::Basis basis = get_global_basis();
    _direction = basis.get_column(2).normalized();
    _cross = basis.get_column(0).normalized();
    _origin = get_global_position();
    _initialized = true;
}

eng::Vector3 SnakePathGenerator::get_snake_local_position(float t) {
    if (!_initialized) initialize();
    // With frequency 1 and amplitude 4, t = 0.5 gives 4 units sideways.
    return _direction * forward_velocity * t + _cross * std::sin(t * frequency * eng::PI) * amplitude;
}

eng::Vector3 SnakePathGenerator::get_snake_position(float t) {
    const eng::Vector3 local = get_snake_local_position(t);
    return _origin + local;
}

#include "game/elements/vfx/particles_over_speed.h"

#include <cmath>

#include "engine/math/math_funcs.h"

namespace {

// How fast the smoothed speed follows: a constant rate plus a share of the gap, per second.
constexpr float FOLLOW_ABSOLUTE = 2.5f;
constexpr float FOLLOW_RELATIVE = 20.0f;
// Below this the smoothed speed is rest.
constexpr float REST_SPEED = 0.01f;

}  // namespace

void ParticlesOverSpeed::_ready() {
    CPUParticles3D::_ready();
    _last_position = get_global_position();
    set_amount_ratio(_last_ratio);
}

void ParticlesOverSpeed::_enter_tree() {
    CPUParticles3D::_enter_tree();
    _last_position = get_global_position();
}

void ParticlesOverSpeed::_process(double delta) {
    CPUParticles3D::_process(delta);
    // A frame that takes no time says nothing of speed.
    if (delta <= 0.0) return;
    const eng::Vector3 position = get_global_position();
    const float speed = float(_last_position.distance_to(position) / delta);
    _last_position = position;
    const float gap = std::abs(speed - _smoothed);
    _smoothed = eng::move_toward(_smoothed, speed, float(delta) * (FOLLOW_ABSOLUTE + FOLLOW_RELATIVE * gap));
    if (_smoothed < REST_SPEED) _smoothed = 0.0f;
    const float ratio = speed_max > 0.0f ? _smoothed / speed_max : 0.0f;
    if (ratio == _last_ratio) return;
    set_amount_ratio(ratio);
    changed_ratio.emit(ratio);
    _last_ratio = ratio;
}

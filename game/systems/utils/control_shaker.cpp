/*
 * Computes each position afresh from the clock instead of moving the last one, so no drift builds
 * up; with no amplitude or when disabled, the control returns to its parent's origin.
 */
#include "game/systems/utils/control_shaker.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

// Largest random start offset, in milliseconds.
constexpr double RANDOM_TIME_MAX = 100.0;

}  // namespace

void ControlShaker::_ready() {
    _random_time = eng::randf() * RANDOM_TIME_MAX;
}

void ControlShaker::_process(double) {
    const float distance = shake_amplitude * shake_amplitude_ratio;
    if (distance == 0.0f || !enabled) {
        set_position(eng::Vector2());
        return;
    }
    const double t = _random_time + double(eng::Time::ticks_msec());
    const float s = float(std::sin(shake_frequency * (100.0 + t)));
    // Normalising drops the strength of the noise, so the sine and the distance alone decide how
    // far the control moves.
    const eng::Vector2 direction =
        eng::Vector2(noise.get_noise_2d(0.0f, float(t)) - 0.5f, noise.get_noise_2d(100.0f, float(t)) - 0.5f)
            .normalized();
    set_position(direction * s * distance);
}

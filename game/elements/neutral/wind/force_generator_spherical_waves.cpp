/*
 * Blends the pushes of two curves by a cosine whose phase grows with time and depends on the
 * receiver's position. Both pushes share the generator's distances and strengths.
 */
#include "game/elements/neutral/wind/force_generator_spherical_waves.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/math_funcs.h"

void ForceGenerator_Spherical_Waves::_ready() {
    ForceGenerator_Spherical::_ready();
    if (period > 0.0f) {
        _counter_speed = 2.0 * eng::PI / period;
    } else {
        eng::push_error("[FORCE GENERATOR] " + get_name() + " needs a period above 0: it pushes nothing");
    }
}

void ForceGenerator_Spherical_Waves::_process(double delta) {
    _counter += delta * _counter_speed;
}

eng::Vector3 ForceGenerator_Spherical_Waves::get_force_now(const eng::Node3D& to) const {
    // The counter stands still without a valid period, so the push is withheld here.
    if (period <= 0.0f) return eng::Vector3();
    const eng::Vector3 at = to.get_global_position();
    const eng::Vector3 first = push(at, curve.get());
    const eng::Vector3 second = push(at, another_curve.get());
    // The cosine term runs over 0..1 and is scaled by the reach share: halfway out, the second
    // curve gets at most half the weight.
    const float wave =
        reach_share(at) * 0.5f * (1.0f + std::cos(float(_counter) * at.x + to.get_position().z));
    return first + (second - first) * wave;
}

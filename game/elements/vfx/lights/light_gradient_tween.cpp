/*
 * Runs a tween that moves the run's time from 0 to 1, while each frame samples the gradient and
 * curve there and sets the light.
 */
#include "game/elements/vfx/lights/light_gradient_tween.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/str.h"

void LightGradientTween::_ready() {
    _gradient = gradientBegin;
    _tween_time = 0.0f;
    create_tween()->tween_method(
        eng::Callable<void(float)>(this, &LightGradientTween::set_tween_time, "set_tween_time"), 0.0f, 1.0f,
        animationTime);
}

void LightGradientTween::_process(double) {
    // The last time starts at -1, so the first frame at 0 still sets the light.
    if (!_gradient || _tween_time == _last_tween_time) return;
    const eng::Color point = _gradient->sample(_tween_time);
    eng::print(eng::str("tweenTime is ", _tween_time, ", point is ", point, " (from ",
                        _gradient->get_point_count(), ")"));
    set_color(point);
    if (gradientBeginForce) set_energy(gradientBeginForce->sample(_tween_time));
    _last_tween_time = _tween_time;
}

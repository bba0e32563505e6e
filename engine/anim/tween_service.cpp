#include "engine/anim/tween_service.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"

namespace eng {

void TweenService::add(std::shared_ptr<Tween> tween) {
    tween->_in_service = true;
    _tweens.push_back(std::move(tween));
}

void TweenService::physics_step(double step) {
    const double scale = _tree.get_time_scale();
    run(Tween::ProcessMode::Physics, step, scale > 0 ? step / scale : step);
}

void TweenService::process(double delta, double real_delta) {
    run(Tween::ProcessMode::Idle, delta, real_delta);
}

void TweenService::run(Tween::ProcessMode mode, double delta, double real_delta) {
    // Tweens made while stepping start at the next stepping.
    const std::size_t count = _tweens.size();
    bool any_gone = false;
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (tween->_dead || !tween->_in_service) {
            any_gone = true;
            continue;
        }
        if (tween->_process_mode != mode) continue;
        if (tween->_is_bound && !tween->_bound.get()) {
            tween->kill();
            any_gone = true;
            continue;
        }
        if (!tween->can_step(_tree)) continue;
        // Held for the step: a handler may drop the last other reference.
        std::shared_ptr<Tween> keep = _tweens[i];
        if (!tween->advance(tween->_ignore_time_scale ? real_delta : delta)) any_gone = true;
    }
    if (!any_gone) return;
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->_dead || !t->_in_service; });
}

}  // namespace eng

#include "engine/anim/tween_service.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"

namespace eng {

void TweenService::add(std::shared_ptr<Tween> tween) {
    tween->_state.in_service = true;
    if (tween->_process_mode == Tween::ProcessMode::Physics) note_physics_tween();
    _tweens.push_back(std::move(tween));
}

void TweenService::physics_step(double step) {
    if (!_physics_tweens) return;
    const double scale = _tree.get_time_scale();
    run(Tween::ProcessMode::Physics, step, scale > 0 ? step / scale : step);
}

void TweenService::process(double delta, double real_delta) {
    run(Tween::ProcessMode::Idle, delta, real_delta);
}

void TweenService::run(Tween::ProcessMode mode, double delta, double real_delta) {
    // Tweens made while stepping start at the next stepping.
    const std::size_t count = _tweens.size();
    // Only the outermost run lets go of tweens (a step's handler may step the tree again), so while any
    // run is on the stack the list only grows and holds every tween it steps at its index.
    const bool looks_for_physics = mode == Tween::ProcessMode::Idle && _runs == 0;
    if (looks_for_physics) _physics_noted = false;
    const Tween::FrameTimes times{delta, real_delta};
    ++_runs;
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (tween->is_steady() && tween->_process_mode == mode) [[likely]] {
            if (!tween->step_steady(_tree, _tree.is_paused(), times)) _any_gone = true;
            continue;
        }
        if (tween->_state.dead || !tween->_state.in_service) {
            _any_gone = true;
            continue;
        }
        if (tween->_process_mode != mode) {
            // Noted beside the tweens that switch to physics while the run goes on, which note themselves.
            if (looks_for_physics) _physics_noted = true;
            continue;
        }
        if (!tween->step_frame_general(_tree, times)) _any_gone = true;
    }
    if (looks_for_physics) _physics_tweens = _physics_noted;
    if (--_runs > 0 || !_any_gone) return;
    _any_gone = false;
    std::erase_if(_tweens,
                  [](const std::shared_ptr<Tween>& t) { return t->_state.dead || !t->_state.in_service; });
}

}  // namespace eng

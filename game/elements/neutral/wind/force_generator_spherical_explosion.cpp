/*
 * Scales the spherical push by a multiplier that a coroutine fades anew on every entry into the
 * tree. The tween writes the multiplier as it runs, force queries read its current value, and the
 * ended signal follows the tween's finish.
 */
#include "game/elements/neutral/wind/force_generator_spherical_explosion.h"

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/coro/await_signal.h"

void ForceGenerator_Spherical_Explosion::_enter_tree() {
    ForceGenerator_Spherical::_enter_tree();
    eng::start(fade());
}

eng::Coro<> ForceGenerator_Spherical_Explosion::fade() {
    // The first entry comes before the node is ready, so the fade waits; a later entry starts at
    // once.
    if (!is_node_ready()) co_await ready;
    force_multiplier = force_multiplier_begin;
    const std::shared_ptr<eng::Tween> tween = create_tween();
    tween
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float multiplier) { force_multiplier = multiplier; }, "fade"),
                       force_multiplier_begin, force_multiplier_end, duration)
        .set_ease(ease)
        .set_trans(trans);
    co_await tween->finished;
    ended.emit();
}

eng::Vector3 ForceGenerator_Spherical_Explosion::get_force_now(const eng::Node3D& to) const {
    return ForceGenerator_Spherical::get_force_now(to) * force_multiplier;
}

/*
 * Runs a squash and a release as coroutines that set a start scale, build a parallel tween and
 * wait for it. Both pass through begin_animation first, so the shared _tween and _animation_ended
 * serve one animation at a time. A squash that is cut short reports nothing, while a cut-short
 * release is still reported through _unsquish_unreported.
 */
#include "game/systems/utils/feedback_squish.h"

#include "engine/coro/await_signal.h"

namespace {

// The height of a squash settles a quarter sooner than its width.
constexpr double SQUISH_Y_SHARE = 0.75;
// The height of a release waits this share of its width's time.
constexpr double UNSQUISH_Y_DELAY_SHARE = 0.25;

}  // namespace

void Feedback_Squish::_ready() {
    if (const eng::Node3D* node = scaler.get()) _rest_scale = node->get_scale();
}

void Feedback_Squish::begin_animation() {
    if (_tween && _tween->is_valid()) {
        _tween->kill();
        // The false makes the waiting play_tween return, so the coroutine cut short leaves before
        // its own signals.
        _animation_ended.emit(false);
    }
    _tween.reset();
    if (!_unsquish_unreported) return;
    // Cleared before emitting, so a listener that starts another animation does not report this
    // release again.
    _unsquish_unreported = false;
    unsquished.emit();
    animated.emit();
}

eng::Coro<> Feedback_Squish::squish() {
    begin_animation();
    eng::Node3D* node = scaler.get();
    if (!node) co_return;
    node->set_scale(squished_begin);
    _tween = create_tween();
    _tween->set_parallel();
    _tween->set_ease(eng::Ease::Out);
    _tween->set_trans(trans);
    _tween->tween_property(node, eng::prop::scale_x, squished_end.x, duration_in);
    _tween->tween_property(node, eng::prop::scale_z, squished_end.z, duration_in);
    // With the default 0.08 s the height settles after 0.06 s.
    _tween->tween_property(node, eng::prop::scale_y, squished_end.y, duration_in * SQUISH_Y_SHARE);
    if (!co_await play_tween()) co_return;
    squished.emit();
    animated.emit();
}

eng::Coro<> Feedback_Squish::unsquish() {
    begin_animation();
    eng::Node3D* node = scaler.get();
    if (!node) co_return;
    node->set_scale(unsquished_begin);
    // Set only after begin_animation, which would otherwise report this release at once.
    _unsquish_unreported = true;
    _tween = create_tween();
    _tween->set_parallel();
    _tween->set_ease(eng::Ease::Out);
    _tween->tween_property(node, eng::prop::scale_x, _rest_scale.x, duration_out).set_trans(trans);
    _tween->tween_property(node, eng::prop::scale_z, _rest_scale.z, duration_out).set_trans(trans);
    // By default the height waits about 0.029 s, then takes 0.46 s, so it outlasts the 0.115 s
    // width and decides when the release ends.
    _tween->tween_property(node, eng::prop::scale_y, _rest_scale.y, duration_out * duration_out_y_multiplier)
        .set_trans(eng::Trans::Elastic)
        .set_delay(duration_out * UNSQUISH_Y_DELAY_SHARE);
    if (!co_await play_tween()) co_return;
    _unsquish_unreported = false;
    unsquished.emit();
    animated.emit();
}

eng::Coro<bool> Feedback_Squish::play_tween() {
    _tween->finished.connect(this, [this] { _animation_ended.emit(true); });
    const bool completed = co_await _animation_ended;
    co_return completed;
}

void Feedback_Squish::enter_body(eng::Node*) {
    eng::start(squish());
}

void Feedback_Squish::leave_body(eng::Node*) {
    eng::start(unsquish());
}

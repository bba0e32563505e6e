/*
 * Runs a destruction in stages: destroy() announces it and starts the effects, the end of the
 * animation leads to finish(), and that announces the ending and may free the node. A call to
 * interrupt() only leaves a request, which called_off() picks up after the starting signal, when
 * the animation ends, or after the ending signal.
 */
#include "game/systems/utils/destroyable.h"

#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/utils/log_utils.h"

void Destroyable::_ready() {
    if (eng::AnimationPlayer* animations = player.get())
        animations->animation_finished.connect(this, &Destroyable::on_animation_finished);
}

// Ignored while nothing is being destroyed, so an early request cannot cancel a later destruction.
void Destroyable::interrupt() {
    if (_being_destroyed) _interrupting = true;
}

// Uses up the request and clears both flags, so destroy() can start again afterwards.
bool Destroyable::called_off() {
    if (!_interrupting) return false;
    _interrupting = false;
    _being_destroyed = false;
    return true;
}

void Destroyable::destroy() {
    if (_being_destroyed) return;
    _being_destroyed = true;
    destruction_starting.emit();
    if (called_off()) return;
    if (_sfx_destroy) _sfx_destroy->post(this);
    eng::AnimationPlayer* animations = player.get();
    const bool animated = animations && animations->has_animation(animation_id);
    if (animated) animations->play(animation_id);
    if (screen_shake) screen_shake->screen_shake();
    if (animated) return;
    // Without its animation nothing would ever end the destruction.
    LogUtils::log_error(eng::str("Destroyable ", get_name(), " has no animation '", animation_id,
                                 "' to play: it ends at once."));
    finish();
}

void Destroyable::on_animation_finished(const std::string& name) {
    if (!_being_destroyed || name != animation_id) return;
    if (called_off()) return;
    finish();
}

void Destroyable::finish() {
    destruction_ending.emit();
    if (called_off()) return;
    if (on_end_queue_free) queue_free();
    destruction_ended.emit();
}

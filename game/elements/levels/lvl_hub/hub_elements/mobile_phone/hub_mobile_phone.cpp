/*
 * Runs the ringing and the chat as two separate switches, with `_ringing` remembering whether the
 * phone still rings while its animation is paused. `show_zap` waits frame by frame for the raise
 * and for the putting away, and gives up when the switch is turned the other way.
 */
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/hub_mobile_phone.h"

#include "engine/coro/await_frame.h"
#include "game/elements/player/player.h"

namespace {

using State = Switch_Oning_Offing_AnimationPlayer::State;

// Holds the player's touches locked for as long as it lives, so that a chat cut short by the phone going
// away cannot leave them locked.
class TouchLock {
public:
    TouchLock() {
        if (Player* player = Player::instance.get()) player->lock_touches();
    }
    ~TouchLock() { release(); }
    TouchLock(const TouchLock&) = delete;
    TouchLock& operator=(const TouchLock&) = delete;

    void release() {
        // An early release clears the flag, so the destructor does not unlock a second time.
        if (!_held) return;
        _held = false;
        if (Player* player = Player::instance.get()) player->unlock_touches();
    }

private:
    bool _held = true;
};

}  // namespace

void HUBMobilePhone::_ready() {
    if (TextFlowPlayerZap* chat = _zap_player.get()) chat->set_visible(false);
}

void HUBMobilePhone::_exit_tree() {
    if (_ringing) post(_sfx_phone_ringing_stop);
}

bool HUBMobilePhone::is_on() const {
    const Switch_Oning_Offing_AnimationPlayer* sw = _animation.get();
    return sw && sw->is_set_to_on();
}

void HUBMobilePhone::start_ringing() {
    if (!_ringing) post(_sfx_phone_ringing_start);
    _ringing = true;
    // While the phone is up the ringing is just noted; `show_zap` shows it after the phone is
    // down.
    if (!is_on()) set_ringing_shown(true);
}

void HUBMobilePhone::stop_ringing() {
    if (_ringing) post(_sfx_phone_ringing_stop);
    _ringing = false;
    set_ringing_shown(false);
}

eng::Coro<> HUBMobilePhone::show_zap() {
    Switch_Oning_Offing_AnimationPlayer* sw = _animation.get();
    if (!sw || is_on()) co_return;
    sw->set_switch(true);
    // The ringing pauses while the phone is up; whether it still rings is kept.
    set_ringing_shown(false);
    post(_sfx_phone_open);
    TouchLock touches;
    // The player may be freed during a wait, so it is looked up again after every `co_await`.
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> raise(sw);
    while (raise.get() && raise.get()->get_state() != State::On) {
        if (raise.get()->is_set_to_off()) co_return;
        co_await eng::next_frame();
    }
    if (!raise.get()) co_return;
    if (TextFlowPlayerZap* chat = _zap_player.get()) co_await chat->zap_show();
    zap_finished.emit();
    // Listeners of `zap_finished` still run under the lock; touches return before the closing
    // animation.
    touches.release();
    if (!raise.get() || raise.get()->is_set_to_off()) co_return;
    raise.get()->set_switch(false);
    post(_sfx_phone_close);
    while (raise.get() && raise.get()->get_state() != State::Off) {
        // Switched on again on its way down: this run ends and leaves the animation to the newer
        // request.
        if (raise.get()->is_set_to_on()) co_return;
        co_await eng::next_frame();
    }
    if (_ringing) set_ringing_shown(true);
}

void HUBMobilePhone::set_ringing_shown(bool shown) {
    if (Switch_Oning_Offing_AnimationPlayer* ring = _ringing_animation.get()) ring->set_switch(shown);
}

void HUBMobilePhone::post(const std::shared_ptr<eng::SoundEvent>& sound) {
    if (sound) sound->post(this);
}

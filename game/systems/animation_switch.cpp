/*
 * Plays the turning animation for the new state, waits for it to finish, then starts the steady
 * one; an empty name skips its step.
 */
#include "game/systems/animation_switch.h"

#include "engine/core/log.h"
#include "engine/coro/await_signal.h"

eng::Coro<> AnimationSwitch::_set_switch(bool set) {
    eng::AnimationPlayer* player = animPlayer.get();
    if (!player) {
        eng::push_error(eng::str("AnimationSwitch '", get_name(), "' has no animation player."));
        co_return;
    }
    const std::string turning = set ? oningAnimation : offingAnimation;
    const std::string steady = set ? onAnimation : offAnimation;
    if (!turning.empty()) {
        player->play(turning);
        co_await player->animation_finished;
        // The player may have been freed during the wait, so the weak reference is read again.
        player = animPlayer.get();
    }
    if (player && !steady.empty()) player->play(steady);
}

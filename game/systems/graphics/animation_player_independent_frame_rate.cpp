#include "game/systems/graphics/animation_player_independent_frame_rate.h"

void AnimationPlayerIndependentFrameRate::_ready() {
    AnimationPlayer::_ready();
    set_callback_mode_process(CallbackMode::Manual);
    // Manual advancing stops the mixer's own frames; this player steps itself.
    set_process(true);
    _clock.mark();
}

void AnimationPlayerIndependentFrameRate::_enter_tree() {
    AnimationPlayer::_enter_tree();
    _clock.mark();
}

void AnimationPlayerIndependentFrameRate::_process(double) {
    advance(_clock.take());
}

/*
 * Moves a panel through its states and emits the matching signals. `panel_show` and `panel_hide`
 * enter Showing and Hiding, and the signals of the `animation` player, connected in `_ready`,
 * report when a switch or a one-shot animation has finished.
 */
#include "game/systems/challenge/challenge_panel.h"

#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr const char* ONE_SHOT = "one_shot";

}  // namespace

void ChallengePanel::_ready() {
    eng::AnimationPlayer* player = animation.get();
    // Tested before the general case, because a switch is an animation player as well.
    if (auto* sw = dynamic_cast<Switch_Oning_Offing_AnimationPlayer*>(player)) {
        sw->turned_on.connect(this, [this] { set_state(State::Shown); });
        sw->turned_off.connect(this, [this] { set_state(State::Hidden); });
    } else if (player) {
        player->animation_finished.connect(this, &ChallengePanel::on_one_shot_finished);
    }
    // Bypasses `set_state`, so the state stays Undefined and no `hide_completed` goes out at
    // startup.
    set_visible(false);
}

void ChallengePanel::on_one_shot_finished() {
    // Passing through Shown first makes a one-shot panel emit both signals, in order, once its
    // animation ends.
    set_state(State::Shown);
    set_state(State::Hidden);
}

void ChallengePanel::set_state(State state) {
    if (state == _state) return;
    // Stored before the signals go out, so a handler already sees the new state.
    _state = state;
    if (state == State::Hidden) {
        set_visible(false);
        hide_completed.emit();
    } else if (state == State::Shown) {
        show_completed.emit();
    }
}

void ChallengePanel::panel_show() {
    if (_state == State::Showing || _state == State::Shown) return;
    set_state(State::Showing);
    eng::AnimationPlayer* player = animation.get();
    if (auto* sw = dynamic_cast<Switch_Oning_Offing_AnimationPlayer*>(player)) {
        sw->set_switch(true);
    } else if (player) {
        player->play(ONE_SHOT);
    } else {
        set_visible(true);
    }
}

void ChallengePanel::panel_hide() {
    if (_state == State::Hiding || _state == State::Hidden) return;
    set_state(State::Hiding);
    eng::AnimationPlayer* player = animation.get();
    if (auto* sw = dynamic_cast<Switch_Oning_Offing_AnimationPlayer*>(player)) {
        sw->set_switch(false);
        return;
    }
    if (player) LogUtils::log_warning("Hiding a panel that is hidden automatically. Will force hide it");
    set_state(State::Hidden);
}

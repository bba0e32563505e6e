/*
 * Passes calls down to one child animation player and passes its signals back up. Each method
 * reaches the child through get_animation_player, which searches once and keeps the outcome.
 * Without a child, the calls do nothing and the current animation reads as empty.
 */
#include "game/systems/graphics/animation_player_proxy.h"

#include "engine/coro/await_signal.h"

eng::AnimationPlayer* AnimationPlayerProxy::get_animation_player() {
    if (!_looked_up) {
        // Set before the search, so a failed search is remembered too: a child added after the
        // first call is not picked up.
        _looked_up = true;
        _animation_player = dynamic_cast<eng::AnimationPlayer*>(find_child("AnimationPlayer", false));
    }
    return _animation_player.get();
}

void AnimationPlayerProxy::_ready() {
    eng::AnimationPlayer* player = get_animation_player();
    if (!player) return;
    player->animation_finished.connect(this,
                                       [this](const std::string& anim) { animation_finished.emit(anim); });
    player->animation_changed.connect(this, [this](const std::string& old_anim, const std::string& new_anim) {
        animation_changed.emit(old_anim, new_anim);
    });
}

std::string AnimationPlayerProxy::get_current_animation() {
    eng::AnimationPlayer* player = get_animation_player();
    return player ? player->get_current_animation() : std::string();
}

void AnimationPlayerProxy::set_current_animation(std::string_view anim) {
    if (eng::AnimationPlayer* player = get_animation_player()) player->set_current_animation(anim);
}

void AnimationPlayerProxy::play(std::string_view anim, double custom_blend, double custom_speed,
                                bool from_end) {
    if (eng::AnimationPlayer* player = get_animation_player())
        player->play(anim, custom_blend, custom_speed, from_end);
}

eng::Coro<> AnimationPlayerProxy::play_one_shot(std::string anim, double custom_blend, double custom_speed,
                                                bool from_end) {
    eng::AnimationPlayer* player = get_animation_player();
    if (!player) co_return;
    // Read before the one-shot replaces it: with "idle" playing, a one-shot "hit" leaves "idle"
    // here to return to.
    const std::string before = player->get_current_animation();
    player->play(anim, custom_blend, custom_speed, from_end);
    // The finished name is not compared, so whichever animation ends next ends the wait. The
    // return then goes through the proxy's own play, which asks for the child again instead of
    // relying on `player` after the wait.
    co_await player->animation_finished;
    // An empty name would play the one-shot again.
    if (!before.empty()) play(before);
}

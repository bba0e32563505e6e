/*
 * Starts `first` with `then` queued behind it, after dropping what an earlier call left waiting in
 * the queue.
 */
#include "game/elements/enemy/bosses/pirulito/pirulito_animation.h"

#include <string>

#include "engine/anim/animation_player.h"

void pirulito_animation::play_then(eng::AnimationPlayer* player, std::string_view first,
                                   std::string_view then) {
    if (!player) return;
    player->clear_queue();
    player->play(first);
    player->queue(std::string(then));
}

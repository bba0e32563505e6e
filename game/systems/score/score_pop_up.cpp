/*
 * Ends a pop-up's life through its player's finish signal, connected before the animation starts.
 */
#include "game/systems/score/score_pop_up.h"

void play_pop_up(eng::Control& pop_up, eng::AnimationPlayer* anim) {
    if (!anim) {
        pop_up.queue_free();
        return;
    }
    anim->animation_finished.connect(&pop_up, [&pop_up](const std::string&) { pop_up.queue_free(); });
    anim->play("show");
}

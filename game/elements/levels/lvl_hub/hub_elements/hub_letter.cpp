/*
 * Plays the letter as a sequence of coroutines: in, wait for a press, open, and later out, ending
 * with letter_closed.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_letter.h"

#include "engine/coro/await_signal.h"

eng::Coro<> HUBLetter::play_to_end(std::string name) {
    eng::AnimationPlayer* anim = _animation.get();
    // A missing player or animation counts as finished, so the sequence goes on instead of waiting
    // forever.
    if (!anim || !anim->has_animation(name)) co_return;
    anim->play(name);
    while (true) {
        const std::string finished = co_await anim->animation_finished;
        // The end of a different animation does not count, so the wait resumes.
        if (finished == name) co_return;
    }
}

eng::Coro<> HUBLetter::show_letter() {
    co_await play_to_end("starting");
    if (eng::AnimationPlayer* anim = _animation.get()) anim->play("waiting");
    if (Pressable* pressable = _pressable.get()) co_await pressable->pressed;
    co_await play_to_end("opening");
    if (eng::AnimationPlayer* anim = _animation.get()) anim->play("open");
}

eng::Coro<> HUBLetter::close_letter() {
    co_await play_to_end("exiting");
    letter_closed.emit();
}

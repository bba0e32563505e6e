/*
 * Runs an animation player as a switch: a request sets a turning state and plays the turn, and
 * on_animation_finished then sets the steady state, plays its animation and emits the signal. Both
 * kinds of request pass through begin_turn, which starts the switch if needed and drops repeats.
 */
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"

namespace {

using Switch = Switch_Oning_Offing_AnimationPlayer;

// Not a member coroutine: when the switch is freed the caller goes on instead of ending with it.
eng::Coro<> wait_until_off(eng::Weak<Switch> watched) {
    while (true) {
        // Looked up anew after every wait, since the switch may have been freed meanwhile; one
        // that is already off returns without waiting a frame.
        Switch* sw = watched.get();
        if (!sw || sw->get_state() == Switch::State::Off) co_return;
        co_await eng::next_frame();
    }
}

}  // namespace

void Switch::set_switch(bool is_on, bool force) {
    if (!begin_turn(is_on, force)) return;
    stop();
    // A missing turning animation would never finish: the turn ends at once instead.
    if (!play_checked(is_on ? oning_animation : offing_animation)) on_animation_finished("");
}

void Switch::set_switch_immediate(bool is_on, bool force) {
    if (!begin_turn(is_on, force)) return;
    on_animation_finished("");
}

eng::Coro<> Switch::await_turned_off() {
    return wait_until_off(eng::Weak<Switch>(this));
}

// The state decides, not the name: a report that arrives while the switch is On or Off, such as
// the end of a steady animation, does nothing.
void Switch::on_animation_finished(const std::string&) {
    if (*_state == State::Oning) {
        *_state = State::On;
        // Played before the signal, so a handler that asks for the opposite turn does not have its
        // animation replaced by the steady one.
        play_checked(on_animation);
        turned_on.emit();
    } else if (*_state == State::Offing) {
        *_state = State::Off;
        play_checked(off_animation);
        turned_off.emit();
    }
}

void Switch::_ready() {
    start();
}

void Switch::start() {
    if (*_state != State::Undefined) return;
    const std::string& turn = switch_starts ? oning_animation : offing_animation;
    if (std::shared_ptr<eng::Animation> animation = get_animation(turn)) {
        play(turn);
        // Jumps to the end of the turn so that its final pose is applied without being seen to
        // play.
        seek(animation->get_length(), true);
    }
    play_checked(switch_starts ? on_animation : off_animation);
    *_state = switch_starts ? State::On : State::Off;
    animation_finished.connect(this, &Switch::on_animation_finished);
}

bool Switch::begin_turn(bool is_on, bool force) {
    // Must come first: it connects the finished report, and once the state has left Undefined a
    // later start returns early and would not connect it.
    start();
    if (!force && (is_on ? is_set_to_on() : is_set_to_off())) return false;
    *_state = is_on ? State::Oning : State::Offing;
    return true;
}

bool Switch::play_checked(const std::string& name) {
    if (!has_animation(name)) {
        eng::push_warning(eng::str("Animation not found -", name, "- in ", get_path()));
        return false;
    }
    play(name);
    return true;
}

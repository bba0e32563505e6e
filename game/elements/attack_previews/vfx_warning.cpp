/*
 * Keeps one on/off switch, mirrored into two opposite conditions of the animation tree. Entering
 * the tree turns it on and may start a timer; the timer, finish() or leaving the tree turns it
 * off. The tree answers by playing a closing animation, and the signal of that start leads to the
 * delayed release.
 */
#include "game/elements/attack_previews/vfx_warning.h"

#include <algorithm>

#include "engine/anim/animation_tree.h"
#include "engine/coro/await_frame.h"

namespace {

// Seconds between the start of a closing animation and the end of the effect.
constexpr double FREE_AFTER = 1.0;

}  // namespace

void VFX_Warning::_ready() {
    _tree = find_child_of_type<eng::AnimationTree>(false);
    if (eng::AnimationTree* tree = _tree.get())
        tree->animation_started.connect(this, &VFX_Warning::on_animation_started);
    switch_on();
}

void VFX_Warning::_enter_tree() {
    // The first entry switches on once the effect is ready.
    if (is_node_ready()) switch_on();
}

void VFX_Warning::_exit_tree() {
    // A timer from before this exit then wakes with an outdated number and cannot switch off an
    // effect that has since entered again.
    ++_life;
    finish();
}

void VFX_Warning::switch_on() {
    set_on(true);
    if (time_to_finish != 0.0) eng::start(finish_later(_life));
}

eng::Coro<> VFX_Warning::finish_later(int life) {
    co_await eng::seconds(time_to_finish);
    if (life == _life) finish();
}

void VFX_Warning::finish() {
    set_on(false);
}

void VFX_Warning::set_on(bool on) {
    _is_on = on;
    eng::AnimationTree* tree = _tree.get();
    if (!tree) return;
    tree->set("parameters/conditions/is_on", on);
    tree->set("parameters/conditions/is_off", !on);
}

void VFX_Warning::on_animation_started(const std::string& name) {
    if (_is_on || _freeing) return;
    if (std::find(final_animations.begin(), final_animations.end(), name) == final_animations.end()) return;
    _freeing = true;
    eng::start(free_later());
}

eng::Coro<> VFX_Warning::free_later() {
    co_await eng::seconds(FREE_AFTER);
    queue_free();
}

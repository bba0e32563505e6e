/*
 * Switches a pointer on over a target and copies the target's global position to it until the
 * animation reaches its off state.
 */
#include "game/elements/levels/lvl_hub/hub_elements/tutorial.h"

namespace {

constexpr float DEGREES = 3.14159265f / 180.0f;

}  // namespace

void Tutorial::play_tutorial_target(eng::Node3D* target, float scale, float rotation) {
    _target = target;
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) sw->set_switch(true);
    if (eng::Node3D* pointer = _tutorial_node.get()) pointer->set_scale(eng::Vector3(scale, scale, scale));
    // Degrees become radians here: -90 turns into about -1.571.
    if (eng::Node3D* turn = _rotation_node.get())
        turn->set_rotation(eng::Vector3(0.0f, 0.0f, rotation * DEGREES));
    // Placed at once, so the pointer does not wait for the next `_process` at its old position.
    follow();
}

void Tutorial::stop_tutorial() {
    // `_target` is kept, because `follow` still needs it during the fade.
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) sw->set_switch(false);
}

bool Tutorial::is_pointing() const {
    const Switch_Oning_Offing_AnimationPlayer* sw = _animation.get();
    return sw && sw->is_set_to_on();
}

void Tutorial::_process(double) {
    const Switch_Oning_Offing_AnimationPlayer* sw = _animation.get();
    // It keeps following while it fades out.
    if (sw && sw->get_state() != Switch_Oning_Offing_AnimationPlayer::State::Off) follow();
}

void Tutorial::follow() {
    eng::Node3D* pointer = _tutorial_node.get();
    const eng::Node3D* target = _target.get();
    // Global positions are used, so both nodes have to be in the tree.
    if (pointer && target && pointer->is_inside_tree() && target->is_inside_tree())
        pointer->set_global_position(target->get_global_position());
}

/*
 * Builds the keyed animations that a switch player plays by name, either fading and scaling a
 * control or scaling a 3-D node. The names are read from the switch at the time of the call, so
 * they must be set beforehand. Each turn ends in exactly the pose its steady animation holds, so
 * the handover shows no jump.
 */
#include "game/systems/switchable/switch_animations.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/control.h"

namespace {

// An animation of `length` moving alpha and scale from the first pose to the second.
std::shared_ptr<eng::Animation> fade(const std::string& path, double length, float alpha_from, float alpha_to,
                                     float scale_from, float scale_to) {
    // Both tracks address the same node and share their key times. For turning on, alpha 0 and
    // scale 0.8 stand at 0 s, alpha 1 and scale 1 at 0.2 s.
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track(path, eng::prop::ui::modulate_a)
        .insert_key(0, alpha_from)
        .insert_key(length, alpha_to);
    animation->add_value_track(path, eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(scale_from, scale_from))
        .insert_key(length, eng::Vector2(scale_to, scale_to));
    return animation;
}

// An animation of `length` moving a 3-D node's scale from `from` to `to`.
std::shared_ptr<eng::Animation> grow(const std::string& path, double length, eng::Vector3 from,
                                     eng::Vector3 to) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track(path, eng::prop::scale).insert_key(0, from).insert_key(length, to);
    return animation;
}

}  // namespace

void SwitchAnimations::add_control_fade(Switch_Oning_Offing_AnimationPlayer& sw, const std::string& path) {
    sw.add_animation(sw.oning_animation, fade(path, TURN_TIME, 0, 1, OFF_SCALE, 1));
    // Equal first and last keys hold the pose that the turn before it reached.
    sw.add_animation(sw.on_animation, fade(path, STEADY_TIME, 1, 1, 1, 1));
    sw.add_animation(sw.offing_animation, fade(path, TURN_TIME, 1, 0, 1, OFF_SCALE));
    sw.add_animation(sw.off_animation, fade(path, STEADY_TIME, 0, 0, OFF_SCALE, OFF_SCALE));
}

// The parameters name the on scale first, but turning on runs from off to on, hence the swapped
// arguments in the first call.
void SwitchAnimations::add_node_scale(Switch_Oning_Offing_AnimationPlayer& sw, const std::string& path,
                                      eng::Vector3 on_scale, eng::Vector3 off_scale) {
    sw.add_animation(sw.oning_animation, grow(path, TURN_TIME, off_scale, on_scale));
    sw.add_animation(sw.on_animation, grow(path, STEADY_TIME, on_scale, on_scale));
    sw.add_animation(sw.offing_animation, grow(path, TURN_TIME, on_scale, off_scale));
    sw.add_animation(sw.off_animation, grow(path, STEADY_TIME, off_scale, off_scale));
}

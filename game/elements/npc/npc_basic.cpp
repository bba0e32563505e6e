/*
 * Steps a crowd body toward its target and picks its animation from measured displacement,
 * talking, cheering and pressing. Walking is read from changes of position, so it also shows when
 * other code moves the body. The builder at the end makes the child nodes, and _connect_scene
 * finds them again by name to route touch, screen and health signals to the handlers.
 */
#include "game/elements/npc/npc_basic.h"

#include "engine/coro/await_signal.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"
#include "game/elements/npc/npc_looks.h"
#include "game/systems/health/health.h"

using Anim = Graphic_NPC::NPCAnimation;

void NPC_Basic::_ready() {
    // Measuring starts where the body stands; otherwise its first frame would count the distance
    // from the default _last_position as walking.
    _last_position = get_global_position();
}

void NPC_Basic::_process(double delta) {
    const bool was_walking = is_walking();
    // This is a distance per frame, not per second: at 60 frames per second and a max_velocity of
    // 5, a full step is about 0.083, well above the 0.01 beyond which is_walking() is true.
    velocity = get_global_position() - _last_position;
    _last_position = get_global_position();
    if (!was_walking && is_walking()) start_walk.emit();
    if (was_walking && !is_walking()) end_walk.emit();
    if (_has_target) {
        const eng::Vector3 from = get_global_position();
        // move_toward does not pass the target, so the step shrinks to zero on arrival and the
        // body does not jitter around it.
        const eng::Vector3 step = from.move_toward(_target, float(delta) * max_velocity) - from;
        // The step counts in this frame's velocity and again, as displacement, in the next one's.
        set_global_position(from + step);
        velocity += step;
    }
    // Once dead, the hit animation must not be replaced, since its end is what frees the body.
    if (control_animation && !_dead) pick_animation();
    cheering_time -= delta;
}

void NPC_Basic::pick_animation() {
    Graphic_NPC* sprite = graphic.get();
    if (!sprite) return;
    if (is_walking())
        sprite->set_animation_npc(is_pressed() ? Anim::Press_Walk : Anim::Walk);
    else if (is_talking || is_cheering())
        sprite->set_animation_npc(is_pressed() ? Anim::Press_Idle : Anim::Talk);
    else
        sprite->set_animation_npc(is_pressed() ? Anim::Press_Idle : Anim::Idle);
}

void NPC_Basic::walk_to(eng::Vector3 position) {
    // Only teleport_to clears the target, so a body pushed away after arriving walks back to it.
    _target = position;
    _has_target = true;
}

void NPC_Basic::teleport_to(eng::Vector3 position) {
    set_global_position(position);
    // A jump is no walk: the next frame measures its displacement from here.
    _last_position = position;
    _has_target = false;
}

TextFlowPlayerBubbles* NPC_Basic::get_flow_player() const {
    return dynamic_cast<TextFlowPlayerBubbles*>(get_node_or_null("TextFlowPlayerBubbles"));
}

void NPC_Basic::talk(const std::string& dialogue, bool loop) {
    if (TextFlowPlayerBubbles* player = get_flow_player()) player->start_flow(dialogue, loop);
    begin_dialogue.emit();
}

// The body owns the speaker, so callers must not keep the pointer longer than the body. Set
// flow_offset and graphic before the first call: later changes to them do not reach the stored
// speaker.
TextFlowBubbleSpeaker* NPC_Basic::get_speaker() {
    if (_speaker) return _speaker.get();
    Graphic_NPC* sprite = graphic.get();
    _speaker =
        std::make_shared<TextFlowBubbleSpeaker>(flow_offset.get(), eng::Vector3(), SpeakerVoice::Believer, -1,
                                                sprite ? sprite->get_randomizer() : nullptr);
    _speaker->bubble_started.connect(this, [this] {
        is_talking = true;
        start_talk.emit();
    });
    _speaker->bubble_finished.connect(this, [this] {
        is_talking = false;
        end_talk.emit();
    });
    return _speaker.get();
}

// Signals go out only on crossing zero: counts of 0, 1, 2, 1, 0 emit pressed at the first step and
// unpressed at the last. They fire before the count changes, so a handler that asks is_pressed()
// still gets the old answer.
void NPC_Basic::change_press(int add) {
    if (add > 0 && pressed_count <= 0 && pressed_count + add > 0) pressed.emit();
    if (add < 0 && pressed_count > 0 && pressed_count + add <= 0) unpressed.emit();
    pressed_count += add;
}

void NPC_Basic::_on_press_area_body_entered(eng::Node3D*) {
    change_press(1);
}

void NPC_Basic::_on_press_area_body_exited(eng::Node3D*) {
    change_press(-1);
}

void NPC_Basic::_on_visible_on_screen_notifier_3d_screen_exited() {
    queue_free();
}

void NPC_Basic::_on_health_dead(Health*) {
    _dead = true;
    if (Graphic_NPC* sprite = graphic.get()) sprite->set_animation_npc(Anim::Hit);
    eng::start(free_after_hit());
}

// Waiting works because the hit animation does not loop and so comes to an end; without a sprite
// the body is freed directly.
eng::Coro<> NPC_Basic::free_after_hit() {
    if (Graphic_NPC* sprite = graphic.get()) co_await sprite->animation_finished;
    queue_free();
}

// ------------------------------------------------------------------ scene

namespace {

std::unique_ptr<eng::Node> build_npc_basic() {
    auto body = std::make_unique<NPC_Basic>();
    body->set_name("Npc_Basic");
    body->graphic = NPCLooks::add_crowd_graphic(*body);
    body->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    auto* offset = body->add_new<eng::Node3D>("FlowOffset");
    offset->set_position(eng::Vector3(0, NPCLooks::BUBBLE_HEIGHT, 0));
    body->flow_offset = offset;
    NPCLooks::add_crowd_area(*body, "PressArea");
    // Health must sit under HitArea, because _connect_scene looks it up as HitArea/Health.
    NPCLooks::add_crowd_area(*body, "HitArea")->add_new<Health>("Health");
    NPCLooks::add_crowd_notifier(*body, "VisibleOnScreenNotifier3D");
    return body;
}

const eng::SceneRegistration registration{NPC_Basic::SCENE_PATH, build_npc_basic};

}  // namespace

void NPC_Basic::_connect_scene() {
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("PressArea"))) {
        area->body_entered.connect(this, &NPC_Basic::_on_press_area_body_entered);
        area->body_exited.connect(this, &NPC_Basic::_on_press_area_body_exited);
    }
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D")))
        notifier->screen_exited.connect(this, &NPC_Basic::_on_visible_on_screen_notifier_3d_screen_exited);
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("HitArea/Health")))
        health->dead.connect(this, &NPC_Basic::_on_health_dead);
}

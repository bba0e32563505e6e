/*
 * Builds the bomb's model from simple shapes and plays its squash animations. The clips scale the
 * node "Body", so shell, fuse, spark and eyes deform together while the feet, attached to the
 * graphic itself, keep their shape. A hop runs through pre_jump(), jump() and land(): the first
 * and last can be awaited, while jump() returns at once and leaves its loop running until another
 * clip is played.
 */
#include "game/elements/enemy/bomb/graphic_bomb.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/coro/await_signal.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"

namespace {

// A squash of the body: its scale at each key time.
std::shared_ptr<eng::Animation> squash(double length,
                                       std::initializer_list<std::pair<double, eng::Vector3>> keys,
                                       bool loop = false) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    auto& track = animation->add_value_track("Body", eng::prop::scale);
    for (const auto& [at, scale] : keys) track.insert_key(at, scale);
    return animation;
}

}  // namespace

std::unique_ptr<Graphic_Bomb> Graphic_Bomb::make(float radius) {
    auto graphic = std::make_unique<Graphic_Bomb>();
    graphic->set_name("graphic");
    auto* body = graphic->add_new<eng::Node3D>("Body");
    // Raised by its radius so that the origin of "Body" lies at the bottom of the shell. Scaling
    // then presses the body toward the ground instead of about its middle.
    robot_parts::sphere(body, "Shell", radius, KV7Colors::GREY_DARK, eng::Vector3(0, radius, 0));
    robot_parts::cylinder(body, "Fuse", radius * 0.12f, radius * 0.5f, KV7Colors::GREY_LIGHT,
                          eng::Vector3(0, radius * 2.1f, 0));
    // The bomb's "warning" animation blinks this node by its path, so its name and parent must
    // stay.
    robot_parts::sphere(body, "Spark", radius * 0.15f, KV7Colors::RED_LIGHT,
                        eng::Vector3(0, radius * 2.4f, 0))
        ->set_material_override(robot_parts::paint(KV7Colors::RED_LIGHT, 2.0f));
    for (float side : {-1.0f, 1.0f}) {
        robot_parts::sphere(body, side < 0 ? "EyeL" : "EyeR", radius * 0.14f, KV7Colors::BUTTON_ICON,
                            eng::Vector3(side * radius * 0.35f, radius * 1.2f, radius * 0.85f));
        robot_parts::box(graphic.get(), side < 0 ? "FootL" : "FootR",
                         eng::Vector3(radius * 0.4f, radius * 0.2f, radius * 0.6f), KV7Colors::GREY,
                         eng::Vector3(side * radius * 0.5f, radius * 0.1f, 0));
    }
    const eng::Vector3 round(1, 1, 1);
    auto* anim = graphic->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("idle", squash(1.0, {{0, round}, {0.5, {1.04f, 0.96f, 1.04f}}, {1.0, round}}, true));
    // The clips join at their end keys: "jump_pre" ends at the flat pose (1.2, 0.75, 1.2) where
    // "jump" starts, and "jump" ends at the tall pose where "jump_LOOP" starts and ends. Change
    // such a key in both clips, or the body will visibly snap.
    anim->add_animation("jump_pre", squash(0.2, {{0, round}, {0.2, {1.2f, 0.75f, 1.2f}}}));
    anim->add_animation("jump", squash(0.15, {{0, {1.2f, 0.75f, 1.2f}}, {0.15, {0.85f, 1.25f, 0.85f}}}));
    anim->add_animation(
        "jump_LOOP",
        squash(0.4, {{0, {0.85f, 1.25f, 0.85f}}, {0.2, {0.9f, 1.15f, 0.9f}}, {0.4, {0.85f, 1.25f, 0.85f}}},
               true));
    anim->add_animation("land", squash(0.15, {{0, {1.25f, 0.7f, 1.25f}}, {0.15, round}}));
    return graphic;
}

// Looked up by name at each call instead of being stored, so a clone finds its own child.
eng::AnimationPlayer* Graphic_Bomb::player() const {
    return dynamic_cast<eng::AnimationPlayer*>(find_child("AnimationPlayer", false));
}

// Meant for clips that come to an end; both callers pass one that does not loop. Without a player
// it returns at once, so the caller's sequence goes on.
eng::Coro<> Graphic_Bomb::play_to_end(const char* animation) {
    eng::AnimationPlayer* anim = player();
    if (!anim) co_return;
    anim->play(animation);
    co_await anim->animation_finished;
}

eng::Coro<> Graphic_Bomb::land() {
    co_await play_to_end("land");
}

eng::Coro<> Graphic_Bomb::pre_jump() {
    co_await play_to_end("jump_pre");
}

void Graphic_Bomb::jump() {
    if (eng::AnimationPlayer* anim = player()) {
        anim->play("jump");
        // Queued rather than played, so the stretch of "jump" finishes before the loop takes over.
        anim->queue("jump_LOOP");
    }
}

void Graphic_Bomb::idle() {
    if (eng::AnimationPlayer* anim = player()) anim->play("idle");
}

/*
 * Builds the bomb model with its animations and decides which of them plays. The opening and
 * closing moves run once, and their finish signal leads on to a looping idle that holds the final
 * pose. A warning overrides all of this: once is_warning is set, neither set_open() nor the finish
 * signal starts another animation. The names given to the animations here are the strings passed
 * to play().
 */
#include "game/elements/enemy/chaser/graphic_perseguidora.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"

namespace {

// The shells' turn about x when open, radians, and the times of the moves, seconds.
constexpr float SHELL_OPEN = 0.7f;
constexpr double OPEN_SECONDS = 0.25;
constexpr double CLOSE_SECONDS = 0.2;
constexpr double PULSE_SECONDS = 0.2;
constexpr float PULSE_SCALE = 1.3f;

// The shells turn by opposite angles, so they mirror each other: for "open" the top goes from 0 to
// -0.7 while the bottom goes from 0 to 0.7. Equal `from` and `to` give a still pose, which is how
// the idle animations are made.
std::shared_ptr<eng::Animation> shells(double length, float from, float to, bool loop) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    animation->add_value_track("ShellTop", eng::prop::rotation_x)
        .insert_key(0, -from)
        .insert_key(length, -to);
    animation->add_value_track("ShellBottom", eng::prop::rotation_x)
        .insert_key(0, from)
        .insert_key(length, to);
    return animation;
}

// Scale runs from 1 to 1.3 at 0.1 s and back to 1 at 0.2 s. The first and last keys are equal, so
// the loop has no jump.
std::shared_ptr<eng::Animation> pulse() {
    auto animation = std::make_shared<eng::Animation>(PULSE_SECONDS);
    animation->set_loop(true);
    animation->add_value_track(".", eng::prop::scale)
        .insert_key(0, eng::Vector3(1, 1, 1))
        .insert_key(PULSE_SECONDS / 2, eng::Vector3(1, 1, 1) * PULSE_SCALE)
        .insert_key(PULSE_SECONDS, eng::Vector3(1, 1, 1));
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto bomb = std::make_unique<Graphic_Perseguidora>();
    bomb->set_name("roboto_bomba_perseguidora");
    enemy_model::add_ball(bomb.get(), "Core", eng::Vector3(0.7f, 0.7f, 0.7f), eng::Vector3(),
                          KV7Colors::RED_LIGHT)
        ->set_material_override(enemy_model::glowing(KV7Colors::RED_LIGHT, 0.6f));
    for (const char* name : {"ShellTop", "ShellBottom"}) {
        auto* shell = bomb->add_new<eng::Node3D>(name);
        // Index 5 is the first letter after "Shell", T or B, so renaming the shells would break
        // the choice of side.
        const float side = name[5] == 'T' ? 1.0f : -1.0f;
        // The node is the hinge: it stands at z -0.3 and its half is shifted back by 0.3, so the
        // half is centred on the bomb but swings about its edge.
        shell->set_position(eng::Vector3(0, 0, -0.3f));
        enemy_model::add_ball(shell, "Half", eng::Vector3(1.0f, 0.5f, 1.0f),
                              eng::Vector3(0, side * 0.22f, 0.3f), KV7Colors::GREY);
    }
    enemy_model::add_cylinder(bomb.get(), "Fuse", eng::Vector3(0.1f, 0.35f, 0.1f), eng::Vector3(0, 0.6f, 0),
                              KV7Colors::BLACK);
    auto* anim = bomb->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("open", shells(OPEN_SECONDS, 0.0f, SHELL_OPEN, false));
    anim->add_animation("idle_open", shells(1.0, SHELL_OPEN, SHELL_OPEN, true));
    anim->add_animation("close", shells(CLOSE_SECONDS, SHELL_OPEN, 0.0f, false));
    anim->add_animation("idle_close", shells(1.0, 0.0f, 0.0f, true));
    anim->add_animation("pre_explosion", pulse());
    return bomb;
}

}  // namespace

void Graphic_Perseguidora::_connect_scene() {
    if (eng::AnimationPlayer* player = anim())
        player->animation_finished.connect(this, &Graphic_Perseguidora::on_animation_finished);
}

eng::AnimationPlayer* Graphic_Perseguidora::anim() const {
    return dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

// The wish is stored even during a warning, but the pulse is not interrupted.
void Graphic_Perseguidora::set_open(bool open) {
    is_open = open;
    if (is_warning) return;
    if (eng::AnimationPlayer* player = anim()) player->play(open ? "open" : "close");
}

// Nothing here clears the flag, so the pulse loops until the model goes.
void Graphic_Perseguidora::warning() {
    is_warning = true;
    if (eng::AnimationPlayer* player = anim()) player->play("pre_explosion");
}

// Gives an empty string when there is no animation player.
std::string Graphic_Perseguidora::get_current_animation() const {
    const eng::AnimationPlayer* player = anim();
    return player ? player->get_current_animation() : std::string();
}

void Graphic_Perseguidora::on_animation_finished(const std::string& name) {
    if (is_warning) return;
    eng::AnimationPlayer* player = anim();
    if (!player) return;
    // The is_open check keeps a late finish of "open" from holding the shells open after a close
    // was asked for.
    if (name == "open" && is_open) player->play("idle_open");
    if (name == "close") player->play("idle_close");
}

namespace {
const eng::SceneRegistration registration{Graphic_Perseguidora::SCENE_PATH, build_scene};
}  // namespace

/*
 * Builds the burst from two nested boxes and an animation player, and plays it on demand. make()
 * sets the names "Fire" and "anim" that the animation's tracks and play() look up, so a rename
 * must be made in both places. play() gives the whole graphic a random pose first, then starts the
 * animation and suspends until it has finished.
 */
#include "game/elements/enemy/attacks/graphic_explosion_grande.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/coro/await_signal.h"
#include "engine/math/math_funcs.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"

namespace {

constexpr double BURST_SECONDS = 0.6;
const std::string ANIMATION = "big_explosion";

std::shared_ptr<eng::Animation> burst(float size) {
    auto animation = std::make_shared<eng::Animation>(BURST_SECONDS);
    animation->add_value_track("Fire", eng::prop::scale)
        .insert_key(0, eng::Vector3(0.3f, 0.3f, 0.3f))
        .insert_key(BURST_SECONDS * 0.25, eng::Vector3(1.0f, 1.4f, 1.0f))
        .insert_key(BURST_SECONDS, eng::Vector3(0.6f, 0.05f, 0.6f));
    // The lift grows with the burst while the scale keys do not: at size 2 the block rises to 1 at
    // 0.15 s and is back at 0 at 0.6 s.
    animation->add_value_track("Fire", eng::prop::position_y)
        .insert_key(0, 0.0f)
        .insert_key(BURST_SECONDS * 0.25, size * 0.5f)
        .insert_key(BURST_SECONDS, 0.0f);
    animation->add_value_track("Fire", eng::prop::visible)
        .insert_key(0, true)
        .insert_key(BURST_SECONDS, false);
    return animation;
}

}  // namespace

std::unique_ptr<Graphic_Explosion_Grande> Graphic_Explosion_Grande::make(float size) {
    auto graphic = std::make_unique<Graphic_Explosion_Grande>();
    graphic->set_name("explosionGrande_graphic");
    auto* fire = robot_parts::box(graphic.get(), "Fire", eng::Vector3(size * 0.9f, size * 0.6f, size * 0.9f),
                                  KV7Colors::RED_LIGHT);
    fire->set_material_override(robot_parts::paint(KV7Colors::RED_LIGHT, 1.2f));
    // Hidden until the key at 0 shows it; the last key hides it again, so no fire stands there
    // between plays.
    fire->set_visible(false);
    // An off-centre ember makes the yaw and the mirroring show.
    robot_parts::box(fire, "Ember", eng::Vector3(size * 0.3f, size * 0.3f, size * 0.3f),
                     KV7Colors::PINK_BRIGHT, eng::Vector3(size * 0.3f, size * 0.35f, size * 0.2f));
    graphic->add_new<eng::AnimationPlayer>("anim")->add_animation(ANIMATION, burst(size));
    return graphic;
}

eng::Coro<> Graphic_Explosion_Grande::play() {
    const float yaw = eng::deg_to_rad(90.0f * float(eng::randi_range(0, 3)));
    set_rotation(eng::Vector3(0.0f, yaw, 0.0f));
    // The axes flip independently. Flipping both equals a yaw of 180°, so the four yaws and four
    // mirrorings give eight distinct looks.
    set_scale(
        eng::Vector3(eng::randi_range(0, 1) ? 1.0f : -1.0f, 1.0f, eng::randi_range(0, 1) ? 1.0f : -1.0f));
    auto* anim = dynamic_cast<eng::AnimationPlayer*>(find_child("anim", false));
    if (!anim) co_return;
    anim->play(ANIMATION);
    co_await anim->animation_finished;
}

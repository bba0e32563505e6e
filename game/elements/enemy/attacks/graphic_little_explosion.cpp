/*
 * Builds a glowing ring with an animation player and plays its flash on demand. The names "Flash"
 * and "anim" given in make() are the ones the tracks and play() look up. play() can be awaited: it
 * ends with the animation, or at once if there is no player.
 */
#include "game/elements/enemy/attacks/graphic_little_explosion.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/coro/await_signal.h"
#include "engine/math/math_funcs.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"

namespace {

constexpr double BURST_SECONDS = 0.45;
const std::string ANIMATION = "little_explosion";

std::shared_ptr<eng::Animation> burst() {
    auto animation = std::make_shared<eng::Animation>(BURST_SECONDS);
    // The ring overshoots to 1.1 of its width at 0.135 s, then settles at full width while its
    // height sinks to a tenth.
    animation->add_value_track("Flash", eng::prop::scale)
        .insert_key(0, eng::Vector3(0.2f, 1.0f, 0.2f))
        .insert_key(BURST_SECONDS * 0.3, eng::Vector3(1.1f, 1.0f, 1.1f))
        .insert_key(BURST_SECONDS, eng::Vector3(1.0f, 0.1f, 1.0f));
    animation->add_value_track("Flash", eng::prop::visible)
        .insert_key(0, true)
        .insert_key(BURST_SECONDS, false);
    return animation;
}

}  // namespace

std::unique_ptr<Graphic_Little_Explosion> Graphic_Little_Explosion::make(float radius) {
    auto graphic = std::make_unique<Graphic_Little_Explosion>();
    graphic->set_name("explosion");
    auto* flash = robot_parts::ring(graphic.get(), "Flash", radius * 0.55f, radius, KV7Colors::PINK_BRIGHT);
    flash->set_material_override(robot_parts::paint(KV7Colors::PINK_BRIGHT, 1.5f));
    // The animation's first key shows the ring and its last key hides it, so it is unseen before
    // and after a play.
    flash->set_visible(false);
    graphic->add_new<eng::AnimationPlayer>("anim")->add_animation(ANIMATION, burst());
    return graphic;
}

eng::Coro<> Graphic_Little_Explosion::play() {
    // Any angle will do here, since the flash is a ring about the up axis.
    set_rotation(eng::Vector3(0.0f, eng::randf_range(0.0f, eng::TAU), 0.0f));
    auto* anim = dynamic_cast<eng::AnimationPlayer*>(find_child("anim", false));
    if (!anim) co_return;
    anim->play(ANIMATION);
    co_await anim->animation_finished;
}

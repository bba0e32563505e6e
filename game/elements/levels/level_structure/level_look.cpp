/*
 * Builds a level's lighting and switches it between looks. add_level_environment makes the node,
 * has add_sun_and_sky fill it, and registers animations whose single key calls apply_level_look,
 * so the first look and later changes go through the same function. That function finds the sun
 * and the sky through the environment's _light and _environment, so add_sun_and_sky must have set
 * them first.
 */
#include "game/elements/levels/level_structure/level_look.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/method_track.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/world_environment.h"
#include "game/systems/environment/level_environment.h"

namespace {

// The sun comes from the upper left behind the camera, so the robots' faces and the houses' fronts are lit.
const eng::Vector3 SUN_FROM(0.0f, 0.0f, 0.0f);
// Only the direction from SUN_FROM to here matters: a little right, steeply down and away along
// -Z.
const eng::Vector3 SUN_TOWARD(0.35f, -1.0f, -0.45f);
constexpr double LOOK_SECONDS = 0.1;

// The look is captured by value, so the animation keeps its own copy after the caller's is gone.
std::shared_ptr<eng::Animation> switch_to(const LevelLook& look) {
    auto animation = std::make_shared<eng::Animation>(LOOK_SECONDS);
    animation->add_method_track(".").insert_key<LevelEnvironment>(
        0.0, "apply_look", [look](LevelEnvironment& environment) { apply_level_look(environment, look); });
    return animation;
}

}  // namespace

void apply_level_look(LevelEnvironment& environment, const LevelLook& look) {
    // Sun and sky are handled apart: when one is null, the other still gets its part of the look.
    if (eng::DirectionalLight3D* sun = environment._light.get()) {
        sun->set_color(look.sun);
        sun->set_energy(look.sun_energy);
    }
    eng::WorldEnvironment* world = environment._environment.get();
    if (const std::shared_ptr<eng::Environment>& env = world ? world->get_environment() : nullptr) {
        env->set_background_color(look.sky);
        env->set_ambient_light_color(look.ambient);
        env->set_ambient_light_energy(look.ambient_energy);
    }
}

void add_sun_and_sky(LevelEnvironment& environment) {
    auto* sun = environment.add_new<eng::DirectionalLight3D>("Sun");
    sun->set_shadow(true);
    sun->look_at_from_position(SUN_FROM, SUN_TOWARD);
    auto* world = environment.add_new<eng::WorldEnvironment>("WorldEnvironment");
    auto env = std::make_shared<eng::Environment>();
    env->set_background_mode(eng::Environment::BackgroundMode::Color);
    env->set_glow_enabled(true);
    env->set_tonemapper(eng::Environment::ToneMapper::Filmic);
    world->set_environment(env);
    environment._light = sun;
    environment._environment = world;
}

LevelEnvironment* add_level_environment(eng::Node& level, const LevelLook& day, const LevelLook& boss) {
    auto* environment = level.add_new<LevelEnvironment>("LevelEnvironment");
    add_sun_and_sky(*environment);
    auto* player = environment->add_new<eng::AnimationPlayer>("AnimationPlayer");
    player->add_animation("default", switch_to(day));
    player->add_animation("day", switch_to(day));
    player->add_animation("boss", switch_to(boss));
    environment->_animation = player;
    // add_sun_and_sky sets no colours or energies, so the day look is put on here without waiting
    // for an animation to play.
    apply_level_look(*environment, day);
    return environment;
}

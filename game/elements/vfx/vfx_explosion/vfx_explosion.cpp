/*
 * Builds explosion scenes from a Look: a glowing ball scaled by an animation and a single burst of
 * sparks, both handed to a SimpleVFX root that plays them. The two registrations at the end differ
 * only in their Look values and share build().
 */
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

#include "engine/anim/animation.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/vfx/simple_vfx.h"

namespace vfx_explosion {

namespace {

// Spark size and lifetime are not part of Look, so both explosions use the same ones.
constexpr float SPARK_RADIUS = 0.06f;
constexpr double SPARK_LIFETIME = 0.55;

std::shared_ptr<eng::SphereMesh> ball(float radius) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    mesh->set_height(radius * 2.0f);
    return mesh;
}

// Unshaded and additive: scene lights do not affect it, and it brightens whatever lies behind it.
std::shared_ptr<eng::StandardMaterial3D> glow(eng::Color color) {
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    material->set_blend_mode(eng::BlendMode::Add);
    return material;
}

// Swells from 0.2 to full size in the first 30% of the time, then shrinks to 0.05. For the small
// explosion of 0.35 s the peak comes at 0.105 s, for the boss at 0.36 s.
std::shared_ptr<eng::Animation> flash_animation(const Look& look) {
    auto animation = std::make_shared<eng::Animation>(look.seconds);
    // The track finds its node by name, so it must match the "Flash" child added in build().
    animation->add_value_track("Flash", eng::prop::scale)
        .insert_key(0.0, eng::Vector3(0.2f, 0.2f, 0.2f))
        .insert_key(look.seconds * 0.3, eng::Vector3(1.0f, 1.0f, 1.0f))
        .insert_key(look.seconds, eng::Vector3(0.05f, 0.05f, 0.05f));
    return animation;
}

}  // namespace

std::unique_ptr<eng::Node> build(const Look& look) {
    auto root = std::make_unique<SimpleVFX>();
    root->set_name(look.name);
    auto* flash = root->add_new<eng::MeshInstance3D>("Flash", ball(look.radius));
    flash->set_material_override(glow(look.color));
    flash->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    // Rests at the scale of the animation's last key, so the ball is not seen at full size before
    // the animation starts.
    flash->set_scale(eng::Vector3(0.05f, 0.05f, 0.05f));
    auto* player = root->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // The name must equal SimpleVFX's _animation_name, which build() leaves at its default
    // "one_shot".
    player->add_animation("one_shot", flash_animation(look));
    auto* sparks = root->add_new<eng::CPUParticles3D>("Sparks");
    sparks->set_amount(look.sparks);
    // SimpleVFX waits for the emitter to stop, so the burst must not repeat. It stays off until
    // SimpleVFX restarts it.
    sparks->set_one_shot(true);
    sparks->set_emitting(false);
    sparks->set_lifetime(SPARK_LIFETIME);
    // A ratio of 1 releases all sparks at once, and a spread of 180 degrees sends them in every
    // direction.
    sparks->set_explosiveness_ratio(1.0f);
    sparks->set_spread(180.0f);
    // Sparks leave at 40% to 100% of the top speed: 1.2 to 3 units per second for the small
    // explosion, 3.6 to 9 for the boss.
    sparks->set_initial_velocity_min(look.spark_speed * 0.4f);
    sparks->set_initial_velocity_max(look.spark_speed);
    sparks->set_gravity(eng::Vector3(0.0f, -4.0f, 0.0f));
    sparks->set_mesh(ball(SPARK_RADIUS));
    sparks->set_color(look.color);
    sparks->set_material_override(glow(look.color));
    root->_animation_player = player;
    root->_cpu_particles_3d = sparks;
    // Hides the ball as soon as its animation ends, while sparks may still be flying.
    root->visibility_while_animating = {flash};
    return root;
}

namespace {

const eng::SceneRegistration small{SCENE_PATH, [] {
                                       return build({.name = "Explosion",
                                                     .radius = 0.45f,
                                                     .seconds = 0.35,
                                                     .sparks = 16,
                                                     .spark_speed = 3.0f,
                                                     .color = eng::Color(1.0f, 0.6f, 0.2f)});
                                   }};
const eng::SceneRegistration boss{BOSS_SCENE_PATH, [] {
                                      return build({.name = "BossExplosion",
                                                    .radius = 3.0f,
                                                    .seconds = 1.2,
                                                    .sparks = 64,
                                                    .spark_speed = 9.0f,
                                                    .color = eng::Color(1.0f, 0.9f, 0.7f)});
                                  }};

}  // namespace

}  // namespace vfx_explosion

/*
 * Builds the thrown fish scene and plays its ending. The builder assembles a `ScreenProjectile`
 * with its curves, paths, hidden splatter and kill proxy, and adds the ending as a child node.
 * That child listens to its parent: raw progress drives the fish's fear, and arrival swaps the
 * models and runs one tween whose end frees the parent. The two sides find their nodes by name, so
 * names in the builder and the lookups must change together.
 */
#include "game/elements/enemy/roboto_jacare/screen_projectile_fish.h"

#include "engine/anim/curve_3d.h"
#include "engine/anim/path_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/roboto_jacare/graphic_carpa.h"
#include "game/elements/enemy/roboto_jacare/screen_projectile.h"
#include "game/systems/projectile/projectile_kill_proxy.h"
#include "game/systems/utils/node_3d_shaker.h"

namespace {

// The splatter, in seconds: the shake fades, the wobble settles, then the fish slides off the lens.
constexpr double SHAKE_FADE = 0.25;
constexpr double WOBBLE_X = 0.45;
constexpr double WOBBLE_Y = 0.35;
// The delay plus the vertical wobble make 0.45 s, the same as the sideways wobble, so both settle
// together before the slide.
constexpr double WOBBLE_Y_DELAY = 0.1;
constexpr double SLIDE_DELAY = 0.05;
constexpr double SLIDE = 2.0;
constexpr float SPLAT_SHAKE = 0.05f;

// The flight: 1.3 s out of the arm, up and over, into the lens.
constexpr double FLIGHT_SECONDS = 1.3;

std::shared_ptr<eng::Curve> curve(std::initializer_list<eng::Vector2> points) {
    auto made = std::make_shared<eng::Curve>();
    for (const eng::Vector2 point : points) made->add_point(point);
    return made;
}

eng::Path3D* add_path(eng::Node* parent, const char* name, std::initializer_list<eng::Vector3> points) {
    auto* path = parent->add_new<eng::Path3D>(name);
    for (const eng::Vector3 point : points) path->get_curve()->add_point(point);
    return path;
}

std::unique_ptr<eng::Node> build_scene() {
    auto projectile = std::make_unique<ScreenProjectile>();
    projectile->set_name("ScreenProjectileCarpa");
    projectile->total_projectile_time = FLIGHT_SECONDS;
    // At 0.6 of the flight, 0.78 s in, the fish has covered 0.45 of each path, so it finishes
    // faster than it starts.
    projectile->ease = curve({{0, 0}, {0.6f, 0.45f}, {1, 1}});
    // The weight stays low at first: halfway along, the pose is still 85% launcher path, and at
    // 0.85 it is 70% camera path.
    projectile->lerp_between_two_curves = curve({{0, 0}, {0.5f, 0.15f}, {0.85f, 0.7f}, {1, 1}});
    // The body triples in size on the way, from 0.6 to 1.8, on top of the growth that perspective
    // gives.
    projectile->scale_over_time = curve({{0, 0.6f}, {1, 1.8f}});
    projectile->_sfx_impact = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_CARPA_MISSILE_IMPACT");

    auto* body = projectile->add_new<eng::Node3D>("TheProjectile");
    body->add_child(eng::load<eng::PackedScene>(Graphic_Carpa::SCENE_PATH)->instantiate());
    // The splatter hangs below the shaker, so the shake can act on the parent while the tween
    // changes the splatter's own transform.
    auto* shaker = body->add_new<Node3DShaker>("Node3DShaker");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(11, 0.05f));
    shaker->shake_amplitude = 0.0f;
    auto* dead = shaker->add_new<eng::Node3D>("roboto_carpa_dead");
    dead->set_visible(false);
    enemy_model::add_ball(dead, "splat", eng::Vector3(1.6f, 1.3f, 0.15f), eng::Vector3(),
                          eng::Color(1, 0.55f, 0.15f));
    enemy_model::add_ball(dead, "splash", eng::Vector3(2.2f, 0.5f, 0.1f), eng::Vector3(0, -0.2f, -0.02f),
                          KV7Colors::RED_LIGHT);
    // An empty node that only holds the end pose of the slide: three units down, a little narrower
    // and stretched to 1.4 times the height.
    auto* target = body->add_new<eng::Node3D>("dead_target");
    target->set_position(eng::Vector3(0, -3.0f, 0));
    target->set_scale(eng::Vector3(0.9f, 1.4f, 1));

    // Out of the arm: up and forward, in the launcher's axes.
    add_path(projectile.get(), "PathOutOfCannon", {{0, 0, 0}, {0, 3.5f, 1.5f}, {0, 5, 5}});
    // Into the lens: from ahead of the camera to the aim point, in the camera's axes.
    add_path(projectile.get(), "PathIntoCamera", {{0, 1.5f, -9}, {0, 0.5f, -4}, {0, 0, 0}});
    // `ScreenProjectile` finds this proxy by type among its children and connects its signal to
    // the clearing of shots.
    projectile->add_new<ProjectileKillProxy>("ProjectileKillProxy")->add_to_group("enemy_projectile");
    projectile->add_new<ScreenProjectileFish>("Fish");
    return projectile;
}

}  // namespace

void ScreenProjectileFish::_connect_scene() {
    // Under any other kind of parent nothing is connected and the node stays idle.
    if (auto* projectile = dynamic_cast<ScreenProjectile*>(get_parent())) {
        projectile->progress_raw.connect(this, &ScreenProjectileFish::on_progress);
        projectile->finished.connect(this, &ScreenProjectileFish::on_finished);
    }
}

void ScreenProjectileFish::on_progress(float progress) {
    if (auto* fish = dynamic_cast<Graphic_Carpa*>(get_node_or_null("../TheProjectile/roboto_carpa")))
        fish->set_fear(progress);
}

void ScreenProjectileFish::on_finished() {
    auto* projectile = get_parent();
    auto* fish = dynamic_cast<eng::Node3D*>(get_node_or_null("../TheProjectile/roboto_carpa"));
    auto* shaker = dynamic_cast<Node3DShaker*>(get_node_or_null("../TheProjectile/Node3DShaker"));
    auto* dead =
        dynamic_cast<eng::Node3D*>(get_node_or_null("../TheProjectile/Node3DShaker/roboto_carpa_dead"));
    auto* target = dynamic_cast<eng::Node3D*>(get_node_or_null("../TheProjectile/dead_target"));
    // The projectile does not free itself after arrival, so an incomplete scene must free it here
    // or it would stay on the lens. The living fish is not required, as it is only hidden.
    if (!projectile || !shaker || !dead || !target) {
        if (projectile) projectile->queue_free();
        return;
    }
    if (fish) fish->set_visible(false);
    dead->set_visible(true);
    // With the default increase of 0.2 the splatter starts at 1.2 times its width and height, and
    // the two elastic tweens bring both back to 1.
    dead->set_scale(eng::Vector3(1 + scale_increase, 1 + scale_increase, 1));
    shaker->set_shake_amplitude(SPLAT_SHAKE);
    _tween = dead->create_tween();
    _tween->tween_property(shaker, prop::shake_amplitude, 0.0f, SHAKE_FADE)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Quad);
    _tween->parallel()
        .tween_property(dead, eng::prop::scale_x, 1.0f, WOBBLE_X)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
    _tween->parallel()
        .tween_property(dead, eng::prop::scale_y, 1.0f, WOBBLE_Y)
        .set_delay(WOBBLE_Y_DELAY)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
    // `chain` waits for the whole parallel group, 0.45 s; with the 0.05 s delay and 2 s of sliding
    // that makes 2.5 s. The identity start matches the pose the wobble leaves, so nothing jumps.
    _tween->chain()
        .tween_property(dead, eng::prop::transform, target->get_transform(), SLIDE)
        .from(eng::Transform3D())
        .set_delay(SLIDE_DELAY)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Quint);
    // Freeing the parent takes this node and the splatter with it, so this must come last.
    _tween->finished.connect(projectile, &eng::Node::queue_free);
}

namespace {
const eng::SceneRegistration registration{ScreenProjectileFish::SCENE_PATH, build_scene};
}  // namespace

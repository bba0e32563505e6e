/*
 * Sets out one sample of each visual effect on a ground plane and lets mouse and keys set them
 * off. build_scene() calls one helper per sample; those for the boss, prop, follower and smoke
 * also store a reference on the scene, which the input handler later uses, while the line and the
 * lamp need no input. Clicks and mouse moves are turned into ground points by ground_under(),
 * which relies on the camera rig being present. Long effects are coroutines that are started and
 * not awaited, so input goes on while they play.
 */
#include "game/tests/effects_scene.h"

#include <memory>
#include <string>

#include "engine/render/animated_sprite_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/player/player.h"
#include "game/elements/vfx/lights/light_gradient_tween.h"
#include "game/elements/vfx/particles_over_speed.h"
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"
#include "game/systems/graphics/scaled_mesh_line.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/shake_and_explode.h"
#include "game/systems/utils/sine_movement.h"
#include "game/systems/utils/spawn_area.h"
#include "game/systems/utils/vfx_utils.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 11.0f, 7.0f);
const eng::Color BACKGROUND(0.12f, 0.12f, 0.18f);
const eng::Color GROUND(0.3f, 0.32f, 0.36f);
// The damage of a click: three hit effects.
constexpr float CLICK_DAMAGE = 1.5f;
constexpr float HIT_RADIUS = 0.6f;
// Spread evenly over PROP_SECONDS, 12 explosions in 1.5 seconds come to one every 0.125 seconds.
constexpr int PROP_EXPLOSIONS = 12;
constexpr double PROP_SECONDS = 1.5;
constexpr double LAMP_SECONDS = 6.0;

eng::MeshInstance3D* add_box(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    box->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    return box;
}

// Returns the ball and not the bobbing node above it. The ball sits at that node's origin, so its
// global position follows the movement.
eng::Node3D* add_ball(eng::Node3D& parent, eng::Vector3 at, float phase) {
    auto* bob = parent.add_new<SineMovement>();
    bob->set_position(at);
    bob->offset = phase;
    // One full bob takes 1 / 0.4 = 2.5 seconds.
    bob->frequency_revolutions_per_second = 0.4f;
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(0.3f);
    // Twice the radius, which keeps the sphere round; the spark and the bulb below follow the same
    // rule.
    mesh->set_height(0.6f);
    auto* ball = bob->add_new<eng::MeshInstance3D>("Ball", mesh);
    ball->set_material_override(std::make_shared<eng::StandardMaterial3D>(eng::Color(0.4f, 0.8f, 1.0f)));
    return ball;
}

// The two balls get different phases, so they bob out of step and the line between them keeps
// changing length and tilt.
void add_line(EffectsScene& root) {
    eng::Node3D* a = add_ball(root, eng::Vector3(-4.5f, 1.0f, 2.5f), 0.0f);
    eng::Node3D* b = add_ball(root, eng::Vector3(-1.5f, 1.0f, 2.5f), 0.5f);
    // The mesh is 1 long on z, so a z scale of 3 makes it 3 long, the distance between balls at x
    // = -4.5 and x = -1.5.
    auto* line = add_box(root, "Line", eng::Vector3(0.08f, 0.08f, 1.0f), eng::Color(1.0f, 0.9f, 0.4f));
    auto* scaler = root.add_new<ScaledMeshLine>("LineScaler");
    scaler->line_to_scale = line;
    scaler->set_target(a, b);
}

void add_boss(EffectsScene& root) {
    auto* boss = root.add_new<eng::Node3D>("Boss");
    boss->set_position(eng::Vector3(3.0f, 0.0f, -2.0f));
    auto* body = add_box(*boss, "Body", eng::Vector3(2.5f, 2.0f, 1.5f), eng::Color(0.7f, 0.25f, 0.3f));
    // The body is 2 high and is raised by half of that, so it stands on the ground while the boss
    // node itself stays at ground level.
    body->set_position(eng::Vector3(0.0f, 1.0f, 0.0f));
    // The node and its mesh are stored separately because the death effect takes both.
    root.boss = boss;
    root.boss_box = body;
}

void add_prop(EffectsScene& root) {
    auto* prop = root.add_new<ShakeAndExplode>("Prop");
    prop->set_position(eng::Vector3(-3.0f, 0.0f, -2.0f));
    // The crate hangs under the shaker but the explosion area hangs under the prop, so shaking
    // moves the crate and leaves the area where it is.
    auto* shaker = prop->add_new<Node3DShaker>("Shaker");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(7, 0.05f));
    shaker->shake_amplitude = 0.3f;
    shaker->shake_frequency = 0.05f;
    add_box(*shaker, "Crate", eng::Vector3(1.2f, 1.2f, 1.2f), eng::Color(0.75f, 0.55f, 0.3f))
        ->set_position(eng::Vector3(0.0f, 0.6f, 0.0f));
    auto* area = prop->add_new<SpawnArea>("Explosions");
    // Position and size, not two corners: it reaches from -0.7 to 0.7 on x and z and from 0 to 1.4
    // on y. The crate spans -0.6 to 0.6 and 0 to 1.2, so explosions can also appear just outside
    // its faces.
    area->set_aabb(eng::AABB(eng::Vector3(-0.7f, 0.0f, -0.7f), eng::Vector3(1.4f, 1.4f, 1.4f)));
    area->scenes = {eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION)};
    prop->shaker = shaker;
    prop->exploder = area;
    prop->duration = PROP_SECONDS;
    prop->number_of_explosions = PROP_EXPLOSIONS;
    root.prop = prop;
}

// The emitter runs from the start and stays at the origin until the first mouse move places it.
void add_follower(EffectsScene& root) {
    auto* emitter = root.add_new<ParticlesOverSpeed>("Follower");
    auto spark = std::make_shared<eng::SphereMesh>();
    spark->set_radius(0.07f);
    spark->set_height(0.14f);
    emitter->set_mesh(spark);
    // With a lifetime of 0.6 seconds, 48 particles mean about 80 new sparks a second.
    emitter->set_amount(48);
    emitter->set_lifetime(0.6);
    emitter->set_spread(60.0f);
    emitter->set_direction(eng::Vector3(0.0f, 1.0f, 0.0f));
    emitter->set_initial_velocity_min(1.0f);
    emitter->set_initial_velocity_max(2.0f);
    emitter->set_color(eng::Color(0.6f, 1.0f, 0.6f));
    emitter->set_emitting(true);
    root.follower = emitter;
}

void add_smoke(EffectsScene& root) {
    auto* pillar = root.add_child(
        eng::load<eng::PackedScene>(VFX_Smoke_Pillar::SCENE_PATH)->instantiate_as<VFX_Smoke_Pillar>());
    pillar->set_position(eng::Vector3(0.0f, 0.0f, -3.5f));
    // Kept so that key S can find the pillar and raise or sink it.
    root.smoke = pillar;
}

// A lamp that glows up from a dim red through orange to a bright yellow over its run.
void add_lamp(EffectsScene& root) {
    auto* lamp = root.add_new<LightGradientTween>("Lamp");
    lamp->set_position(eng::Vector3(3.5f, 1.2f, 2.5f));
    lamp->set_range(6.0f);
    lamp->gradientBegin = std::make_shared<eng::Gradient>();
    lamp->gradientBegin->set_color(0, eng::Color(0.5f, 0.05f, 0.02f));
    // The new point lands between the two ends and pushes the last one from index 1 to index 2.
    // That is why the final colour is set at index 2, and only after this line.
    lamp->gradientBegin->add_point(0.5f, eng::Color(1.0f, 0.45f, 0.1f));
    lamp->gradientBegin->set_color(2, eng::Color(1.0f, 0.95f, 0.6f));
    lamp->gradientBeginForce = std::make_shared<eng::Curve>();
    // The tangents equal the slope between the points, (3.0 - 0.2) / 1 = 2.8, so the curve is a
    // straight line: halfway through the run the value is 1.6. Changing an end value without the
    // tangents would bend it.
    lamp->gradientBeginForce->add_point(eng::Vector2(0.0f, 0.2f), 0.0f, 2.8f);
    lamp->gradientBeginForce->add_point(eng::Vector2(1.0f, 3.0f), 2.8f, 0.0f);
    lamp->animationTime = LAMP_SECONDS;
    auto bulb = std::make_shared<eng::SphereMesh>();
    bulb->set_radius(0.2f);
    bulb->set_height(0.4f);
    auto glass = std::make_shared<eng::StandardMaterial3D>(eng::Color(1.0f, 0.9f, 0.6f));
    // Unshaded, so the bulb keeps its colour whatever light falls on it.
    glass->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    lamp->add_new<eng::MeshInstance3D>("Bulb", bulb)->set_material_override(glass);
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<EffectsScene>();
    root->set_name("Effects");
    add_background_and_sun(*root, BACKGROUND);
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(30, 30));
    root->add_new<eng::MeshInstance3D>("Ground", ground)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(GROUND));
    // ground_under() needs this rig to turn screen points into ground points.
    add_camera_rig(*root, EYE);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    add_boss(*root);
    add_prop(*root);
    add_line(*root);
    add_follower(*root);
    add_smoke(*root);
    add_lamp(*root);
    return root;
}

}  // namespace

eng::Node3D* EffectsScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void EffectsScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    current.set(this, this);
}

eng::Vector3 EffectsScene::ground_under(eng::Vector2 screen) const {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    // Without a rig the result is the origin, so effects then appear at the centre of the scene
    // instead of failing.
    return rig ? rig->cast_point_to_zero_height(screen) : eng::Vector3::ZERO;
}

void EffectsScene::play_boss_death() {
    eng::Node3D* dying = boss.get();
    eng::Node3D* box = boss_box.get();
    // A direct child named PillarsOfLight is taken as the sign that a death is already playing, so
    // pressing B again does nothing. The search does not go deeper than the boss's own children.
    if (!dying || !box || dying->find_child("PillarsOfLight", false)) return;
    eng::start(VFX_Utils::make_boss_explosion(dying, box), this);
}

void EffectsScene::_unhandled_input(const eng::InputEvent& event) {
    if (const auto* click = event.as<eng::InputEventMouseButton>()) {
        // Releases and other buttons do nothing, but they still reach the return below, as no
        // mouse button event has a use further down.
        if (click->pressed && click->button_index == eng::MouseButton::Left)
            VFX_Utils::instantiate_vfx_set_for_damage(
                std::make_shared<Health::DamageData>(CLICK_DAMAGE), ground_under(click->position),
                eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION), HIT_RADIUS);
        return;
    }
    if (const auto* motion = event.as<eng::InputEventMouseMotion>()) {
        // The emitter is held 0.3 above the ground point so that the sparks do not start inside
        // the plane.
        if (ParticlesOverSpeed* emitter = follower.get())
            emitter->set_global_position(ground_under(motion->position) + eng::Vector3(0.0f, 0.3f, 0.0f));
        return;
    }
    const auto* key = event.as<eng::InputEventKey>();
    // Key repeats are dropped: a held S would otherwise flip the pillar between rising and
    // sinking.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::B) play_boss_death();
    if (key->keycode == eng::Key::E) {
        if (ShakeAndExplode* exploding = prop.get()) eng::start(exploding->explode());
    }
    if (key->keycode == eng::Key::S) {
        if (VFX_Smoke_Pillar* pillar = smoke.get()) {
            // Its background says where it is: rising or up, it sinks; else it rises.
            const auto* background = dynamic_cast<eng::AnimatedSprite3D*>(
                pillar->get_node_or_null("LookAtCameraParentY/Background"));
            // A missing background counts as "off", so the key then starts the pillar.
            const std::string state = background ? background->get_animation() : "off";
            // "oning" is the rise and "on" the standing pillar; both lead to end(). Any other
            // state, sinking included, leads to start(), so S can turn the pillar round in
            // mid-movement.
            eng::start(state == "on" || state == "oning" ? pillar->end() : pillar->start());
        }
    }
}

// Binds the path to build_scene(), a free function here, since the helpers above fill in the
// scene's members from outside the class.
const eng::SceneRegistration registration{EffectsScene::SCENE_PATH, build_scene};

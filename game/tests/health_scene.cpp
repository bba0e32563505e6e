/*
 * Builds a scene of five cubes with different health settings and lets the finger carry a damage
 * area over them. build_scene assembles the world, the player, the cubes and the area, and the
 * registration at the end publishes that builder under SCENE_PATH. add_cube gives the cubes common
 * health settings, then lets the cube's spec change them. From then on _physics_process does the
 * work: it moves the area to the finger or parks it off stage. The two halves share root.spikes,
 * which add_spikes sets.
 */
#include "game/tests/health_scene.h"

#include <functional>
#include <memory>

#include "engine/audio/sound_bank_node.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/utils/camera_shaker.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 9.0f, 5.0f);
const eng::Color BACKGROUND(0.2f, 0.22f, 0.3f);
const eng::Color GROUND(0.35f, 0.38f, 0.42f);
constexpr float CUBE_SIZE = 1.0f;
// Two rows that fit the upright screen: three cubes behind, two in front.
constexpr float CUBE_SPACING = 1.9f;
// Distance of each row from the centre line, so the rows at z -1.6 and 1.6 lie 3.2 apart.
constexpr float ROW_DEPTH = 1.6f;
constexpr std::size_t BACK_ROW = 3;
constexpr float SPIKES_RADIUS = 0.6f;
// Off stage: where the area waits while no finger is down.
const eng::Vector3 AWAY(0.0f, -50.0f, 0.0f);

// One cube's variation. The name serves both as node name and as label text, and configure runs
// after the common settings, so what it sets wins.
struct CubeSpec {
    const char* name;
    eng::Color color;
    std::function<void(Health&)> configure;
};

void add_world(eng::Node3D& root) {
    auto env = std::make_shared<eng::Environment>();
    env->set_background_mode(eng::Environment::BackgroundMode::Color);
    env->set_background_color(BACKGROUND);
    env->set_ambient_light_color(eng::Color(0.5f, 0.5f, 0.55f));
    root.add_new<eng::WorldEnvironment>()->set_environment(env);
    // The bank loads when this node is ready and unloads when it leaves the tree, so it lives as
    // long as the scene does.
    auto* bank = root.add_new<eng::SoundBankNode>();
    bank->bank = "SFX_Enemy";
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    root.add_new<eng::DirectionalLight3D>()->look_at_from_position(eng::Vector3(),
                                                                   eng::Vector3(-0.3f, -1.0f, -0.6f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(30, 30));
    root.add_new<eng::MeshInstance3D>(ground)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(GROUND));
    // The nesting is rig, then shaker, then camera. The shaker also needs the camera handed to it
    // through camera_transform.
    auto* rig = root.add_new<LevelCameraController>("CameraRig");
    auto* shaker = rig->add_new<CameraShaker>();
    auto* camera = shaker->add_new<eng::Camera3D>("Camera");
    camera->look_at_from_position(EYE, eng::Vector3());
    shaker->camera_transform = camera;
}

// A cube body with its mesh, its label and a health that frees the cube when it dies.
void add_cube(eng::Node3D& root, const CubeSpec& spec, eng::Vector3 at) {
    auto* cube = root.add_new<eng::StaticBody3D>(spec.name);
    // The given point lies on the ground, so the centre is raised by half the size, 0.5, to rest
    // the cube's bottom face at y 0.
    cube->set_position(at + eng::Vector3(0, CUBE_SIZE / 2, 0));
    cube->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::BoxShape3D>(eng::Vector3(CUBE_SIZE, CUBE_SIZE, CUBE_SIZE)));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(CUBE_SIZE, CUBE_SIZE, CUBE_SIZE));
    auto* body = cube->add_new<eng::MeshInstance3D>("Body", mesh);
    body->set_material_override(std::make_shared<eng::StandardMaterial3D>(spec.color));
    auto* label = cube->add_new<eng::Label3D>("Label", spec.name);
    label->set_position(eng::Vector3(0, CUBE_SIZE, 0));
    label->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    label->set_font_size(36);
    // The health is filled in completely before add_child, so it joins the cube with its final
    // settings.
    auto health = std::make_unique<Health>();
    // At the spikes' 0.5 a hit this makes six unreduced hits.
    health->max_amount = 3.0f;
    health->feedback = {body};
    // Freeing the body takes its shape, mesh, label and the health itself along, as all are its
    // children.
    health->to_queue_free_on_death = {cube};
    health->frame_freeze_on_death = std::make_shared<FloatValue>(0.15f);
    health->screen_shake_on_death = eng::load<CameraShakeData>(camera_shake_recipes::SMALL);
    spec.configure(*health);
    cube->add_child(std::move(health));
}

void add_spikes(HealthScene& root) {
    auto* spikes = root.add_new<DamageArea>("Spikes");
    // Starts off stage so that it touches no cube before the first physics step places it.
    spikes->set_position(AWAY);
    spikes->amountDamage = 0.5f;
    spikes->damage_beat_duration = 0.5f;
    spikes->scores = false;
    spikes->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(SPIKES_RADIUS));
    auto ball = std::make_shared<eng::SphereMesh>();
    ball->set_radius(SPIKES_RADIUS);
    // The height is the full diameter, 1.2 for a radius of 0.6, which keeps the visible ball equal
    // to the collision sphere.
    ball->set_height(SPIKES_RADIUS * 2);
    spikes->add_new<eng::MeshInstance3D>(ball)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(eng::Color(0.95f, 0.3f, 0.25f, 0.6f)));
    root.spikes = spikes;
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<HealthScene>();
    root->set_name("Health");
    add_world(*root);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    // The order decides the place: the first BACK_ROW entries stand behind, the rest in front.
    const CubeSpec cubes[] = {
        {"default", eng::Color(0.3f, 0.75f, 0.4f), [](Health&) {}},
        {"invulnerable", eng::Color(0.6f, 0.6f, 0.7f), [](Health& h) { h.invulnerable = true; }},
        {"reduction 0.5", eng::Color(0.3f, 0.5f, 0.95f), [](Health& h) { h.damage_reduction = 0.5f; }},
        {"immortal, floor 1", eng::Color(0.95f, 0.8f, 0.3f),
         [](Health& h) {
             h.immortal = true;
             h.min_amount = 1.0f;
         }},
        {"delayed 2 frames", eng::Color(0.75f, 0.4f, 0.9f), [](Health& h) { h.frames_of_damage_delay = 2; }},
    };
    for (std::size_t i = 0; i < std::size(cubes); ++i) {
        const bool back = i < BACK_ROW;
        const std::size_t in_row = back ? BACK_ROW : std::size(cubes) - BACK_ROW;
        // Centres each row on x 0. Cube 0 gets column 0 - 1 = -1 and x -1.9; cube 4 is second of
        // two in front, so it gets 1 - 0.5 = 0.5 and x 0.95. BACK_ROW is subtracted only for front
        // cubes, so the unsigned index can't wrap.
        const float column = float(back ? i : i - BACK_ROW) - float(in_row - 1) / 2;
        add_cube(*root, cubes[i], eng::Vector3(column * CUBE_SPACING, 0, back ? -ROW_DEPTH : ROW_DEPTH));
    }
    add_spikes(*root);
    return root;
}

}  // namespace

void HealthScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
}

// Follows the touch with index 0 only. With no such touch, or one whose token is gone, finger
// stays null and the area goes back to AWAY.
void HealthScene::_physics_process(double) {
    DamageArea* area = spikes.get();
    const Player* player = Player::instance.get();
    if (!area || !player) return;
    PlayerToken* finger = nullptr;
    for (const Player::Touch& touch : player->currentTouches)
        if (touch->touchIndex == 0) finger = touch->instance.get();
    // The spikes are the finger's: they never hurt the finger that carries them.
    area->negate_body = {finger};
    // Lifted by half a cube, so the sphere's centre moves at the height of the cubes' centres.
    area->set_global_position(finger ? finger->get_global_position() + eng::Vector3(0, CUBE_SIZE / 2, 0)
                                     : AWAY);
}

const eng::SceneRegistration registration{HealthScene::SCENE_PATH, build_scene};

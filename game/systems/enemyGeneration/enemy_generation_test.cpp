/*
 * Builds a small test scene and fills it with pooled enemies by mouse. A button event gives its
 * screen position to spawn_at(), which follows the camera's ray to the ground plane, takes an
 * instance from the pool, adds it under the level base and places it at the point. The pool
 * singleton is made in _ready(), ahead of the input that leads to its use.
 */
#include "game/systems/enemyGeneration/enemy_generation_test.h"

#include <optional>

#include "engine/core/method_names.h"
#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/math/plane.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/utils/log_utils.h"
#include "game/tests/test_scene_light.h"

namespace {

const eng::Color BACKGROUND(0.22f, 0.24f, 0.3f);

constexpr const char* LEVEL_BASE = "level_base";

// Where the ray from `origin` along the unit `direction` meets the ground plane through the origin
// within `length`.
std::optional<eng::Vector3> ground_point(eng::Vector3 origin, eng::Vector3 direction, float length) {
    // A ray parallel to the ground has no single meeting point, and the division below would be by
    // zero.
    if (direction.y == 0.0f) return std::nullopt;
    // Solves origin.y + distance * direction.y = 0. From height 12 with direction.y at -0.6 the
    // distance is 20; at 0.6 it is -20, behind the origin, and is refused below.
    const float distance = -origin.y / direction.y;
    if (distance < 0.0f || distance > length) return std::nullopt;
    return origin + direction * distance;
}

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<eng::Node3D>();
    scene->set_name("EnemyGeneration");
    add_camera_and_sun(*scene, eng::Vector3(0.0f, 12.0f, 12.0f), eng::Vector3::ZERO, BACKGROUND);
    auto ground_mesh = std::make_shared<eng::BoxMesh>();
    ground_mesh->set_size(eng::Vector3(20.0f, 0.1f, 20.0f));
    auto* ground = scene->add_new<eng::MeshInstance3D>("Ground", ground_mesh);
    // Lowered by half the box's height of 0.1, so that its top face lies at y = 0, the plane that
    // ground_point() computes with.
    ground->set_position(eng::Vector3(0.0f, -0.05f, 0.0f));
    ground->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE_DARK));
    // spawn_at() finds this node by name through the spawner's parent, so the two must stay
    // siblings.
    scene->add_new<eng::Node3D>(LEVEL_BASE);
    auto* spawner = scene->add_new<EnemyGenerationTest>("Spawner");
    // enemyStartFunction stays empty here, so this scene places its enemies without calling a
    // start method.
    spawner->enemy = eng::load<eng::PackedScene>(AI_Pizza_Roboto::SCENE_PATH);
    return scene;
}

}  // namespace

void EnemyGenerationTest::_ready() {
    ObjectPool::make_singleton(this);
}

void EnemyGenerationTest::_unhandled_input(const eng::InputEvent& event) {
    // Neither the button nor its pressed state is looked at, so one full click calls spawn_at()
    // twice.
    if (const auto* button = dynamic_cast<const eng::InputEventMouseButton*>(&event))
        spawn_at(button->position);
}

void EnemyGenerationTest::spawn_at(eng::Vector2 screen_point) {
    const eng::Camera3D* camera = eng::Camera3D::get_viewport_camera(get_viewport());
    eng::Node* base = get_parent() ? get_parent()->get_node_or_null(LEVEL_BASE) : nullptr;
    if (!camera || !enemy || !base) {
        LogUtils::log_warning("[ENEMY GENERATION] Needs a camera, an enemy scene and a sibling level_base");
        return;
    }
    const std::optional<eng::Vector3> point = ground_point(
        camera->project_ray_origin(screen_point), camera->project_ray_normal(screen_point), RAY_LENGTH);
    if (!point) {
        LogUtils::log_warning("[ENEMY GENERATION] No ground under the pointer");
        return;
    }
    eng::print(eng::str("generating enemy in ", *point));
    ObjectPool::PooledObject* pooled = ObjectPool::instantiate(enemy);
    eng::Node* spawned = pooled ? pooled->add_to(base) : nullptr;
    // A dynamic_cast of null gives null, so the test below covers both a pool that returned
    // nothing and a root that is not a Node3D.
    auto* placed = dynamic_cast<eng::Node3D*>(spawned);
    if (!placed) return;
    // The position is relative to the base; build_scene() leaves that at the origin, so the world
    // point can be used unchanged.
    placed->set_position(*point);
    // Comes last, so that the method finds the enemy already added and placed.
    if (!enemyStartFunction.empty())
        if (auto start = eng::find_method<void(eng::Vector3, eng::Vector3)>(*placed, enemyStartFunction);
            !start.is_null())
            start.call(*point, eng::Vector3::ZERO);
}

namespace {
// Ties the scene path to build_scene() during static initialisation.
const eng::SceneRegistration registration{EnemyGenerationTest::SCENE_PATH, build_scene};
}  // namespace

/*
 * Builds a wall of separate brick meshes around one collision box and removes it when its health
 * runs out. build_scene() adds the child named "Health", and _connect_scene() looks it up by that
 * name to tie its death signal to on_health_dead().
 */
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"

#include <memory>

#include "engine/core/str.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/health/health.h"

void Boss_Trem_AdaoWall::_connect_scene() {
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->dead_parameterless.connect(this, &Boss_Trem_AdaoWall::on_health_dead);
}

void Boss_Trem_AdaoWall::on_health_dead() {
    // Queued rather than deleted on the spot, because the call comes from a signal of the wall's
    // own child.
    queue_free();
}

namespace {

// A brick wall across the whole road, low enough to see the road beyond it.
constexpr float HEALTH = 8.0f;
const eng::Vector3 SIZE(13.0f, 1.6f, 0.6f);
constexpr int COURSES = 4;
constexpr int BRICKS = 8;
const eng::Color BRICK(0.62f, 0.3f, 0.22f);
const eng::Color BRICK_DARK(0.5f, 0.24f, 0.18f);

std::unique_ptr<eng::Node> build_scene() {
    auto wall = std::make_unique<Boss_Trem_AdaoWall>();
    wall->set_name("boss_lvl_3_adao_wall");
    auto* health = wall->add_new<Health>("Health");
    health->max_amount = HEALTH;
    health->feedback = {wall.get()};
    auto* shape = wall->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(SIZE));
    // The box is centred on its position, so raising it by half its height, 0.8, puts its bottom
    // at y = 0.
    shape->set_position(eng::Vector3(0.0f, SIZE.y / 2.0f, 0.0f));
    // The 0.06 taken off leaves the joints: each brick is 1.565 by 0.34 in a cell of 1.625 by 0.4.
    const eng::Vector3 brick(SIZE.x / float(BRICKS) - 0.06f, SIZE.y / float(COURSES) - 0.06f, SIZE.z);
    // All bricks share this mesh and one of two materials, so a change to any of these shows on
    // many bricks at once.
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(brick);
    const auto light = std::make_shared<eng::StandardMaterial3D>(BRICK);
    const auto dark = std::make_shared<eng::StandardMaterial3D>(BRICK_DARK);
    for (int course = 0; course < COURSES; ++course)
        for (int i = 0; i < BRICKS; ++i) {
            auto* b = wall->add_new<eng::MeshInstance3D>(eng::str("Brick", course, "_", i), mesh);
            b->set_material_override((course + i) % 2 == 0 ? light : dark);
            const float offset = course % 2 == 0 ? 0.0f : 0.5f;
            // Even courses sit a quarter brick to the left and odd ones a quarter to the right,
            // which staggers the joints by half a brick. The first brick's centre is at x = -6.09
            // in course 0 and at -5.28 in course 1.
            b->set_position(
                eng::Vector3(-SIZE.x / 2.0f + (float(i) + 0.5f + offset - 0.25f) * SIZE.x / float(BRICKS),
                             (float(course) + 0.5f) * SIZE.y / float(COURSES), 0.0f));
        }
    return wall;
}

const eng::SceneRegistration registration{Boss_Trem_AdaoWall::SCENE_PATH, build_scene};

}  // namespace

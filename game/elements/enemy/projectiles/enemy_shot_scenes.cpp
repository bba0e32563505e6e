/*
 * Builds the node trees of the enemy shots in code and registers one builder per scene path when
 * the program starts. The builders share one helper for the collider, glowing ball and screen
 * notifier, then set what differs, such as speed, damage or an extra damage node. A finished tree
 * is handed over as a unique_ptr, so the caller owns the shot and all its children.
 */
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"

#include <memory>

#include "engine/math/aabb.h"
#include "engine/math/color.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/damage_area/damage_node.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/proj_enemy_basic_costellation.h"
#include "game/systems/projectile/proj_enemy_basic_global.h"

namespace {

constexpr float BASIC_RADIUS = 0.25f;
constexpr float SUPER_RADIUS = 0.45f;
constexpr float BASIC_SPEED = 6.0f;  // units per second along +Z
constexpr float SUPER_SPEED = 4.5f;
constexpr float SUPER_DAMAGE = 0.4f;
const eng::Color BASIC_COLOR(1.0f, 0.25f, 0.2f);
const eng::Color SUPER_COLOR(1.0f, 0.1f, 0.55f);
const eng::Color GLOBAL_COLOR(1.0f, 0.6f, 0.1f);
const eng::Color COSTELLATION_COLOR(0.9f, 0.2f, 1.0f);
const std::string ENEMY_PROJECTILE = "enemy_projectile";

// The parts every shot scene has: its collider, the unique "Graphic" with a glowing ball, a screen
// notifier around it, and membership of the enemy shots.
template <class Shot>
std::unique_ptr<Shot> shot_root(const char* name, float radius, eng::Color color) {
    // One radius drives collider, ball and notifier box, so what the player sees is also what
    // hits.
    auto shot = std::make_unique<Shot>();
    shot->set_name(name);
    shot->add_to_group(ENEMY_PROJECTILE);
    shot->template add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(radius));
    auto* graphic = shot->template add_new<eng::Node3D>("Graphic");
    graphic->set_unique_name_in_owner(true);
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    // Height is a separate setting of the sphere mesh, and any value but twice the radius would
    // stretch the ball.
    mesh->set_height(radius * 2.0f);
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    material->set_emission_enabled(true);
    material->set_emission(color);
    graphic->template add_new<eng::MeshInstance3D>(mesh)->set_material_override(material);
    auto* notifier = shot->template add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // The box is given as corner and size: radius 0.25 starts at -0.25 and is 0.5 long, so it is
    // centred on the shot.
    notifier->set_aabb(eng::AABB(eng::Vector3(-radius, -radius, -radius),
                                 eng::Vector3(radius * 2.0f, radius * 2.0f, radius * 2.0f)));
    return shot;
}

// Shared by the four straight shots, which differ just in these arguments. With `follow_screen`
// false the shot keeps to its own velocity.
std::unique_ptr<eng::Node> straight_shot(const char* name, float radius, eng::Color color, float speed,
                                         float damage, bool follow_screen) {
    auto shot = shot_root<ProjEnemyBasic>(name, radius, color);
    shot->relativeVelocity = eng::Vector3(0.0f, 0.0f, speed);
    shot->amountDamage = damage;
    shot->accompany_screen = follow_screen;
    return shot;
}

std::unique_ptr<eng::Node> build_basic() {
    return straight_shot("ProjEnemyBasic", BASIC_RADIUS, BASIC_COLOR, BASIC_SPEED, 0.2f, false);
}
std::unique_ptr<eng::Node> build_basic_follow_screen() {
    return straight_shot("ProjEnemyBasicFollowScreen", BASIC_RADIUS, BASIC_COLOR, BASIC_SPEED, 0.2f, true);
}
std::unique_ptr<eng::Node> build_super() {
    return straight_shot("ProjEnemySuper", SUPER_RADIUS, SUPER_COLOR, SUPER_SPEED, SUPER_DAMAGE, false);
}
std::unique_ptr<eng::Node> build_super_follow_screen() {
    return straight_shot("ProjEnemySuperFollowScreen", SUPER_RADIUS, SUPER_COLOR, SUPER_SPEED, SUPER_DAMAGE,
                         true);
}

// Sets no damage, so the amount is whatever the shot class starts with.
std::unique_ptr<eng::Node> build_global() {
    auto shot = shot_root<ProjEnemyBasic_Global>("ProjEnemyBasicGlobal", BASIC_RADIUS, GLOBAL_COLOR);
    shot->relativeVelocity = eng::Vector3(0.0f, 0.0f, BASIC_SPEED);
    return shot;
}

// Unlike the other builders this one sets no velocity and gives the shot a DamageNode child that
// deals 1.0 per hit. The beat period stays at its default 0, so a touch is not repeated.
std::unique_ptr<eng::Node> build_costellation_member() {
    auto shot = shot_root<ProjEnemyBasic_Costellation>("ProjEnemyBasicCostellation", BASIC_RADIUS,
                                                       COSTELLATION_COLOR);
    auto* damage = shot->add_new<DamageNode>("DamageNode");
    // A weak reference to the root. It survives the return, because moving the unique_ptr does not
    // move the shot itself.
    damage->origin = shot.get();
    damage->amountDamage = 1.0f;
    damage->scores = false;
    // The default would ignore touches for the first 0.5 seconds after entering the tree; 0 lets
    // the shot hit at once.
    damage->only_valid_after_seconds = 0.0f;
    return shot;
}

// Objects in one source file are initialised from top to bottom, so the registrations stay below
// the colours and the group name their builders read.
const eng::SceneRegistration basic{enemy_shot_scenes::BASIC, build_basic};
const eng::SceneRegistration basic_follow{enemy_shot_scenes::BASIC_FOLLOW_SCREEN, build_basic_follow_screen};
const eng::SceneRegistration super{enemy_shot_scenes::SUPER, build_super};
const eng::SceneRegistration super_follow{enemy_shot_scenes::SUPER_FOLLOW_SCREEN, build_super_follow_screen};
const eng::SceneRegistration global{enemy_shot_scenes::BASIC_GLOBAL, build_global};
const eng::SceneRegistration costellation_member{enemy_shot_scenes::BASIC_COSTELLATION,
                                                 build_costellation_member};

}  // namespace

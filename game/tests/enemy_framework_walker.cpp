/*
 * Assembles road walkers in code and decides when they leave. RoadWalker::make sets the walk by
 * kind, then hangs a Health and a collision body with a mesh under the walker; AI_WalkAndDo does
 * the walking, on the body that get_body returns. Each exit here ends in vanish: health running
 * out, a walk-and-stop walk finishing with a shot, or a walk-on body passing the road's end.
 */
#include "game/tests/enemy_framework_walker.h"

#include <cmath>

#include "engine/math/basis.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

constexpr float BODY_RADIUS = 0.5f;
// How far a walk-and-stop walker goes down the road, and where one that walks on gives up.
constexpr float ROAD_WALK = 13.0f;
constexpr float ROAD_END_Z = 14.0f;
// Walkers are found by what they walk into (fingers), not by each other.
constexpr unsigned WALKER_LAYER = 1u << 2;
constexpr unsigned FINGER_MASK = 1u;

struct Look {
    eng::Color color;
    float scale;
};

Look look_of(RoadWalker::Kind kind) {
    switch (kind) {
        case RoadWalker::Kind::Constant:
            return {KV7Colors::GREY, 1.0f};
        case RoadWalker::Kind::Jumping:
            return {KV7Colors::GREENISH_BLUE, 0.8f};
        case RoadWalker::Kind::Kamikaze:
            return {KV7Colors::RED, 0.7f};
    }
    // Reached only by a value outside the enumerators; without it the function could end with no
    // return value.
    return {KV7Colors::GREY, 1.0f};
}

// Sets just what a kind needs and leaves other fields at the base class's defaults, so it expects
// a freshly made walker.
void set_walk(RoadWalker& walker, RoadWalker::Kind kind) {
    switch (kind) {
        case RoadWalker::Kind::Constant:
            walker.walkAndStop = true;
            // From a start at z = -12 this ends the walk near z = 1, well short of ROAD_END_Z.
            walker.distanceMax = ROAD_WALK;
            walker.walkVelocity = eng::Vector3(0, 0, 1.5f);
            break;
        case RoadWalker::Kind::Jumping:
            walker.walkAndStop = true;
            walker.distanceMax = ROAD_WALK;
            walker.useTweenJumpInstead = true;
            walker.tweenJumpDistance = eng::Vector3(0, 0, 3.0f);
            walker.tweenJumpHeight = 1.5f;
            walker.tweenJumpDuration = 0.8f;
            walker.tweenWaitTimeBetween = 0.5f;
            break;
        case RoadWalker::Kind::Kamikaze:
            walker.walkVelocity = eng::Vector3(0, 0, 3.0f);
            walker.accelerationBegin = 0.0f;
            walker.kill_self_on_collision = true;
            walker.await_to_kill_self_on_collision = 0.3f;
            break;
    }
}

}  // namespace

void fire_at_nearest_finger(std::string_view scene_path, eng::Vector3 from) {
    eng::Vector3 toward = Player::get_closest_direction(from);
    toward.y = 0.0f;
    // A finger straight above or below `from` leaves nothing once y is dropped, and a zero vector
    // can't be faced. The limit is on the squared length, so it means 0.001 units.
    if (toward.length_squared() < 1e-6f) toward = eng::Vector3(0, 0, 1);
    // A flat direction is never parallel to UP, so the basis is well defined.
    const eng::Basis facing = eng::Basis::looking_at(toward, eng::Vector3::UP, true);
    InstantiateUtils::InstantiatePositionRotation(eng::load<eng::PackedScene>(scene_path), from,
                                                  facing.get_euler());
}

std::unique_ptr<RoadWalker> RoadWalker::make(Kind kind) {
    auto walker = std::make_unique<RoadWalker>();
    walker->set_name("RoadWalker");
    set_walk(*walker, kind);
    auto* health = walker->add_new<Health>("Health");
    health->max_amount = 1.0f;
    const Look look = look_of(kind);
    auto* body = walker->add_new<eng::CharacterBody3D>("Body");
    body->set_collision_layer(WALKER_LAYER);
    body->set_collision_mask(FINGER_MASK);
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(BODY_RADIUS * look.scale));
    auto mesh = std::make_shared<eng::SphereMesh>();
    // The same scale sizes shape and mesh, so what is seen is what collides: a Kamikaze gets 0.5 *
    // 0.7 = 0.35 for both.
    mesh->set_radius(BODY_RADIUS * look.scale);
    mesh->set_height(BODY_RADIUS * look.scale * 2.0f);
    body->add_new<eng::MeshInstance3D>("Mesh", mesh)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(look.color));
    return walker;
}

eng::Node3D* RoadWalker::get_body() {
    // Finds the body by the name make gave it, so the two must change together. The result can be
    // null, and callers check it.
    return dynamic_cast<eng::Node3D*>(find_child("Body", false));
}

void RoadWalker::_connect_scene() {
    if (Health* health = get_health()) health->dead.connect(this, [this](Health*) { vanish(); });
}

void RoadWalker::ai_physics_process(double delta) {
    eng::Node3D* body = get_body();
    ai_physics_walk_and_do(body, delta);
    // Tests the body's position, since that is what travels. Walk-and-stop walkers are left out
    // because ai_after_walk ends them.
    if (body && !walkAndStop && body->get_global_position().z > ROAD_END_Z) vanish();
}

void RoadWalker::ai_after_walk() {
    if (const eng::Node3D* body = get_body())
        fire_at_nearest_finger(enemy_shot_scenes::BASIC, body->get_global_position());
    // Comes last, as the shot needs the body's position.
    vanish();
}

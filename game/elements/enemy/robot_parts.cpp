#include "game/elements/enemy/robot_parts.h"

#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/torus_mesh.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/health/health.h"
#include "game/systems/score/score_giver.h"

namespace robot_parts {

namespace {

// The groups a level's gameplay root knows the enemies by.
constexpr const char* ENEMY_HEALTHS = "enemy_healths";
constexpr const char* ENEMY_POSITIONS = "enemy_position";

eng::MeshInstance3D* place(eng::Node* parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                           eng::Color color, eng::Vector3 at) {
    auto* instance = parent->add_new<eng::MeshInstance3D>(name, std::move(mesh));
    instance->set_position(at);
    instance->set_material_override(paint(color));
    return instance;
}

}  // namespace

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color color, float glow) {
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    if (glow > 0.0f) {
        material->set_emission_enabled(true);
        material->set_emission(color);
        material->set_emission_energy(glow);
    }
    return material;
}

eng::MeshInstance3D* box(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Color color,
                         eng::Vector3 at) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    return place(parent, name, mesh, color, at);
}

eng::MeshInstance3D* cylinder(eng::Node* parent, const std::string& name, float radius, float height,
                              eng::Color color, eng::Vector3 at) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(height);
    return place(parent, name, mesh, color, at);
}

eng::MeshInstance3D* sphere(eng::Node* parent, const std::string& name, float radius, eng::Color color,
                            eng::Vector3 at) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    mesh->set_height(radius * 2.0f);
    return place(parent, name, mesh, color, at);
}

eng::MeshInstance3D* ring(eng::Node* parent, const std::string& name, float inner, float outer,
                          eng::Color color, eng::Vector3 at) {
    auto mesh = std::make_shared<eng::TorusMesh>();
    mesh->set_inner_radius(inner);
    mesh->set_outer_radius(outer);
    return place(parent, name, mesh, color, at);
}

eng::SoundEmitter3D* sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

eng::Timer* timer(eng::Node* parent, const char* name, double seconds) {
    auto* made = parent->add_new<eng::Timer>(name);
    made->wait_time = seconds;
    made->one_shot = true;
    return made;
}

eng::AABB standing_box(eng::Vector3 size) {
    return eng::AABB(eng::Vector3(-size.x / 2, 0.0f, -size.z / 2), size);
}

eng::VisibleOnScreenNotifier3D* notifier(eng::Node* parent, eng::Vector3 size, const std::string& name) {
    auto* made = parent->add_new<eng::VisibleOnScreenNotifier3D>(name);
    made->set_aabb(standing_box(size));
    return made;
}

Health* make_target(eng::Node3D* body, float max_amount, std::string_view score, eng::Vector3 aim) {
    auto made = std::make_unique<Health>();
    made->set_name("Health");
    made->max_amount = max_amount;
    Health* health = body->add_child(std::move(made));
    body->move_child(health, 0);
    health->add_to_group(ENEMY_HEALTHS);
    auto* giver = body->add_new<ScoreGiver>("ScoreGiver");
    giver->info = eng::load<ScoreInfo>(score);
    giver->health = health;
    auto* marker = body->add_new<eng::Node3D>("EnemyPosition");
    marker->set_position(aim);
    marker->add_to_group(ENEMY_POSITIONS);
    return health;
}

}  // namespace robot_parts

#include "game/elements/player/player_token.h"

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"

namespace {

constexpr float TOKEN_RADIUS = 0.5f;
const eng::Color TOKEN_COLOR(0.95f, 0.95f, 1.0f);

std::unique_ptr<eng::Node> build_scene() {
    auto token = std::make_unique<PlayerToken>();
    token->set_name("PlayerToken");
    auto* collision =
        token->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TOKEN_RADIUS));
    collision->set_name("Player Collision");
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(TOKEN_RADIUS);
    mesh->set_height(TOKEN_RADIUS * 2.0f);
    auto* body = token->add_new<eng::MeshInstance3D>(mesh);
    body->set_name("Player Mesh");
    body->set_material_override(std::make_shared<eng::StandardMaterial3D>(TOKEN_COLOR));
    token->vibration_profile = std::make_shared<VibrationProcess>();
    return token;
}

}  // namespace

void PlayerToken::end_token() {
    if (_ending) return;
    _ending = true;
    queue_free();
}

void PlayerToken::_process(double delta) {
    if (_ending) return;
    if (vibration_profile) vibration_profile->vibration_follow_node_process(this, delta);
}

const eng::SceneRegistration registration{PlayerToken::SCENE_PATH, build_scene};

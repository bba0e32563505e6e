/*
 * Flies a glowing ball forward and gives it back to the pool once it is older than life_seconds.
 * One builder serves four registered scenes that differ in colour and size.
 */
#include "game/tests/player_fingers_shot.h"

#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pooling/poolable.h"

namespace {

constexpr float SHOT_RADIUS = 0.18f;

std::unique_ptr<eng::Node> build_shot(eng::Color color, float scale) {
    auto shot = std::make_unique<PlayerFingersShot>();
    shot->set_name("PlayerFingersShot");
    shot->add_new<Poolable>();
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(SHOT_RADIUS * scale);
    // A height of twice the radius keeps the mesh round: scale 1.6 gives 0.288 and 0.576.
    mesh->set_height(SHOT_RADIUS * scale * 2.0f);
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    material->set_emission_enabled(true);
    material->set_emission(color);
    shot->add_new<eng::MeshInstance3D>("Mesh", mesh)->set_material_override(material);
    return shot;
}

}  // namespace

void PlayerFingersShot::_enter_tree() {
    // A reused shot keeps its old age; without this reset it would go back to the pool on its
    // first frame.
    _age = 0.0;
}

void PlayerFingersShot::walk(double seconds) {
    translate(eng::Vector3(0, 0, -speed * float(seconds)));
    _age += seconds;
}

void PlayerFingersShot::_process(double delta) {
    walk(delta);
    // Must stay last, since the shot may be freed by this call.
    if (_age > life_seconds) ObjectPool::repool_or_free(this);
}

const eng::SceneRegistration level_1_registration{PlayerFingersShot::LEVEL_1_PATH,
                                                  [] { return build_shot(KV7Colors::BLUE, 1.0f); }};
const eng::SceneRegistration level_2_registration{PlayerFingersShot::LEVEL_2_PATH,
                                                  [] { return build_shot(KV7Colors::GREENISH_BLUE, 1.3f); }};
const eng::SceneRegistration level_3_registration{PlayerFingersShot::LEVEL_3_PATH,
                                                  [] { return build_shot(KV7Colors::MAGENTA, 1.6f); }};
const eng::SceneRegistration tap_registration{PlayerFingersShot::TAP_PATH,
                                              [] { return build_shot(KV7Colors::PINK_BRIGHT, 2.0f); }};

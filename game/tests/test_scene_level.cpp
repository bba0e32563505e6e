#include "game/tests/test_scene_level.h"

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"

namespace test_scenes {

eng::Node3D* elements_node(eng::Node3D& scene, eng::Weak<eng::Node3D>& elements) {
    if (eng::Node3D* node = elements.get(); node && node->is_inside_tree()) return node;
    auto* made = scene.add_new<eng::Node3D>("elements");
    elements = made;
    return made;
}

eng::Vector2 screen_of(eng::Vector3 world) {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    return rig ? rig->world_to_viewport_position(world) : eng::Vector2();
}

DamageArea* add_hurt_box(eng::Node3D& root, eng::Vector3 at, eng::Vector3 size) {
    auto* hurt = root.add_new<DamageArea>("HurtBox");
    hurt->set_position(at);
    hurt->amountDamage = 1.0f;
    hurt->scores = false;
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto material =
        std::make_shared<eng::StandardMaterial3D>(KV7Colors::blend_transparency(KV7Colors::RED, 0.5f));
    material->set_transparency(eng::Material::Transparency::Alpha);
    hurt->add_new<eng::MeshInstance3D>("Mesh", mesh)->set_material_override(material);
    return hurt;
}

bool finger_down(int index) {
    const Player* player = Player::instance.get();
    return player && player->find_index_in_current_touches(index) >= 0;
}

}  // namespace test_scenes

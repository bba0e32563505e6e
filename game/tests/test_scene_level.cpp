#include "game/tests/test_scene_level.h"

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

bool finger_down(int index) {
    const Player* player = Player::instance.get();
    return player && player->find_index_in_current_touches(index) >= 0;
}

}  // namespace test_scenes

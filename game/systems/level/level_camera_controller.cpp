#include "game/systems/level/level_camera_controller.h"

#include "engine/render/sub_viewport.h"
#include "engine/ui/sub_viewport_container.h"

eng::Weak<LevelCameraController> LevelCameraController::instance;
eng::Weak<eng::Camera3D> LevelCameraController::main_camera;

void LevelCameraController::_ready() {
    _camera = find_child_of_type<eng::Camera3D>();
    _dynamic_position = dynamic_cast<eng::Node3D*>(get_node_or_null("%Dynamic Position"));
    main_camera = _camera;
    instance = this;
}

eng::Vector3 LevelCameraController::get_pos_with_dynamic() const {
    const eng::Node3D* dynamic = _dynamic_position.get();
    return dynamic ? dynamic->get_global_position() : get_global_position();
}

void LevelCameraController::_process(double delta) {
    eng::Vector3 position = get_position();
    if (_speed_x != 0.0f) position.x += _speed_x * float(delta);
    if (_speed_z != 0.0f) position.z += _speed_z * float(delta);
    set_position(position);
    const eng::Vector3 now = get_pos_with_dynamic();
    _last_movement = now - _previous_position;
    _previous_position = now;
}

void LevelCameraController::_physics_process(double) {
    const eng::Vector3 now = get_pos_with_dynamic();
    _last_movement_physics = now - _previous_position_physics;
    _previous_position_physics = now;
}

eng::Vector2 LevelCameraController::world_to_viewport_position(eng::Vector3 world_pos) const {
    const eng::Camera3D* camera = _camera.get();
    return camera ? camera->unproject_position(world_pos) : eng::Vector2();
}

eng::Vector2 LevelCameraController::world_to_screen_position(eng::Vector3 world_pos) const {
    const eng::Vector2 point = world_to_viewport_position(world_pos);
    const eng::Camera3D* camera = _camera.get();
    const auto* viewport = camera ? dynamic_cast<const eng::SubViewport*>(camera->get_viewport()) : nullptr;
    const auto* container =
        viewport ? dynamic_cast<const eng::SubViewportContainer*>(viewport->get_parent()) : nullptr;
    if (!container) return point;
    const eng::Rect2 rect = container->get_global_rect();
    const eng::Vector2i size = viewport->get_size();
    const eng::Vector2 scale(rect.size.x / float(size.x), rect.size.y / float(size.y));
    return rect.position + point * scale;
}

/*
 * Builds the rig as a chain of nested nodes, so that a shift of an outer node carries the camera
 * inside it.
 */
#include "game/systems/level/level_camera_rig.h"

#include "engine/render/camera_3d.h"
#include "game/systems/utils/camera_shaker.h"

LevelCameraController* add_level_camera_rig(eng::Node3D& root, eng::Vector3 eye) {
    auto* rig = root.add_new<LevelCameraController>("CameraRig");
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    auto* manual = dynamic->add_new<eng::Node3D>("Manual Control");
    auto* shaker = manual->add_new<CameraShaker>();
    auto* camera = shaker->add_new<eng::Camera3D>("Camera");
    camera->set_unique_name_in_owner(true);
    camera->look_at_from_position(eye, eng::Vector3());
    // The shaker is handed its camera by pointer, so this has to follow the camera's creation.
    shaker->camera_transform = camera;
    return rig;
}

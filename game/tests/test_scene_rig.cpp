/*
 * Hands the work on to the builder of the level rig.
 */
#include "game/tests/test_scene_rig.h"

#include "game/systems/level/level_camera_rig.h"

LevelCameraController* add_camera_rig(eng::Node3D& root, eng::Vector3 eye) {
    return add_level_camera_rig(root, eye);
}

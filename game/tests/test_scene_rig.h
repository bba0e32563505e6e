#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level_camera_controller.h"

/// Gives a test scene the camera rig as a level's scene gives it: the camera under the shaker, under the
/// nudge, under the dynamic offsets, looking from `eye` at the origin.
LevelCameraController* add_camera_rig(eng::Node3D& root, eng::Vector3 eye);

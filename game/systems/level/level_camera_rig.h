#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level_camera_controller.h"

/// Gives a level's game pack its camera rig: the camera under the shaker, under the finger nudge, under
/// the dynamic offsets, looking from `eye` at the origin.
LevelCameraController* add_level_camera_rig(eng::Node3D& root, eng::Vector3 eye);

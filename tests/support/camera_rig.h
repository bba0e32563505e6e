#pragma once

#include <memory>

#include "engine/render/camera_3d.h"
#include "engine/scene/node.h"
#include "game/systems/level/level_camera_controller.h"

// A camera rig as a level's scene gives it: "Dynamic Position" holding the camera, which looks down at the
// origin from `eye`, and the nudged "Manual Control" (with nothing under it, so the nudge leaves the view).
inline LevelCameraController* add_camera_rig(eng::Node* parent, eng::Vector3 eye = eng::Vector3(0, 10, 10)) {
    auto rig = std::make_unique<LevelCameraController>();
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    dynamic->set_owner(rig.get());
    dynamic->add_new<eng::Node3D>("Manual Control");
    auto* camera = dynamic->add_new<eng::Camera3D>();
    camera->look_at_from_position(eye, eng::Vector3());
    return parent->add_child(std::move(rig));
}

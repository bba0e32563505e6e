#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"

/// A scene of things to press with the mouse finger under the camera rig: two overlapping pads of
/// priorities 0 and 1 that light while pressed, a momentary and a toggle button, a hold button that resets
/// and counts its finished holds, a stone to drag against a wall, a cube that a press destroys and a crate
/// that hints that it can be pressed.
class PressablesScene : public eng::Clones<PressablesScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/pressables";

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
};

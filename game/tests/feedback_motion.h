#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"

/// A scene that shows the presentation nodes at work under the camera rig: spinning, bobbing and blinking
/// cubes on a turning ring, rolled billboards, an arrow that turns toward the finger, a pad that squashes
/// under it, trembling nodes and a label, and a cube that can be destroyed. Key S shakes the screen, key D
/// destroys the cube; a finger dragged over the ground makes the vibration follower pulse.
class FeedbackMotionScene : public eng::Clones<FeedbackMotionScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/feedback_motion";

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;
};

#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"

/// A scene that shows the camera rig flying over an endless road of box pieces: the endless-road creator
/// keeps attaching pieces ahead, pieces behind free themselves about 2 s after leaving the screen, and a
/// label counts the live ones. Key G toggles the developer grid, key H high contrast; dragging a finger (the
/// mouse is finger 0) nudges the view.
class StageCameraScene : public eng::Clones<StageCameraScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/stage_camera";
    /// The two road pieces (5 units long: a notifier, a measure and three boxes each).
    static constexpr std::string_view PLAIN_PIECE_PATH = "res://tests/stage_camera/plain_piece";
    static constexpr std::string_view PILLARS_PIECE_PATH = "res://tests/stage_camera/pillars_piece";
    /// How fast the rig flies forward, units per second.
    static constexpr float CAMERA_SPEED = 4.0f;

    /// The number of pieces alive now.
    int count_pieces() const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Weak<eng::Label> _count_label;
    int _shown_count = -1;
};

#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/ui/label.h"
#include "game/systems/level/level.h"

/// A scene that shows the level objects at work: as a top level it sets a circle of box enemies on the
/// stage, sends a row of test altars walking across the screen carrying boxes, and lays a strip of three
/// waves of box enemies ahead, sweeping the camera along it; each wave lets its boxes out as it comes on
/// screen and hands them to the group "waves". A click (finger 0) on a box destroys it; boxes and altars
/// expire 20 s after they entered the tree, so the level ends. A label shows the group counts.
class ObjectsWavesScene : public eng::Clones<ObjectsWavesScene, Level> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/objects_waves";
    /// A box enemy with a health, and a test altar that walks and carries.
    static constexpr std::string_view BOX_PATH = "res://tests/objects_waves/box";
    static constexpr std::string_view ALTAR_PATH = "res://tests/objects_waves/altar";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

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
    eng::Coro<> play_next_frame();
    void destroy_box_at(eng::Vector2 screen_point);

    eng::Weak<eng::Label> _counts;
};

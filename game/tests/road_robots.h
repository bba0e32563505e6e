#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/ui/label.h"
#include "game/systems/level/level.h"
#include "game/systems/pooling/current_level_provider.h"

/// A test level of the road's robots on a straight road seen from above: a file of pizza walkers (the
/// middle one pressable), a splitter, bombs hopping to their marked points, a laser roboto and a brawny
/// taking turns on the laser, a rusty pizza with a cannon, copter files and a copter line spawner, one
/// after another, again and again. A click kills the robot under it; keys D and X put a donut and a
/// square explosion under the mouse finger. A script drags a finger across the road now and then.
class RoadRobotsScene : public eng::Clones<RoadRobotsScene, Level>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/road_robots";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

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
    eng::Coro<> drag_script();
    void kill_at(eng::Vector2 screen_point);
    void explode_at_mouse(std::string_view scene);
    CmdList wave();

    eng::Weak<eng::Node3D> _elements;
    eng::Weak<eng::Node> _copter_line;
    eng::Weak<eng::Label> _status;
    eng::Vector2 _mouse;
};

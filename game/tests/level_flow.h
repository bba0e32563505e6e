#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// A test scene of the level flow: it opens the first of two test levels through the level manager. Each
/// level shows its sign and finishes after a few seconds; its tally lists the lines of the clear and goes
/// on to the other level after a while or at a click on Continue. Escape shows the pause menu with the
/// give-up button, D kills the player (game over, then Retry), keys 1 to 4 set the graphics quality.
class LevelFlowScene : public eng::Clones<LevelFlowScene, eng::Node> {
public:
    static constexpr std::string_view SCENE_PATH = "res://tests/level_flow";
    static constexpr std::string_view FIRST_LEVEL_INFO = "res://tests/level_flow/lvl_info_flow_1";
    static constexpr std::string_view SECOND_LEVEL_INFO = "res://tests/level_flow/lvl_info_flow_2";

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> open_first_level();
};

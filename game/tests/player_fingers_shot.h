#pragma once

#include <string_view>

#include "engine/scene/node_3d.h"
#include "game/elements/player/weapons/walkable_shot.h"

/// The player-fingers scene's pooled shot: it flies straight along its -z axis and hands itself back to
/// the pool after a while. One scene per colour, one colour per hold level.
class PlayerFingersShot : public eng::Clones<PlayerFingersShot, eng::Node3D>, public WalkableShot {
public:
    /// The shots of the three hold levels and of the tap.
    static constexpr std::string_view LEVEL_1_PATH = "res://tests/player_fingers/shot_1";
    static constexpr std::string_view LEVEL_2_PATH = "res://tests/player_fingers/shot_2";
    static constexpr std::string_view LEVEL_3_PATH = "res://tests/player_fingers/shot_3";
    static constexpr std::string_view TAP_PATH = "res://tests/player_fingers/shot_tap";

    float speed = 12.0f;        ///< world units per second
    double life_seconds = 1.2;  ///< seconds before it goes back to the pool

    // See WalkableShot::walk
    void walk(double seconds) override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    double _age = 0.0;
};

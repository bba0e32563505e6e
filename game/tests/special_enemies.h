#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/pooling/current_level_provider.h"

/// A scene to watch the hunters, throwers and hidden enemies, and its own current level for the pool: two
/// chasers, a toucan crossing every few seconds with its smoke (that the fingers wipe), a challenge
/// toucan that key C starts, a six-segment snake, four statues (real, decoy and two that key T may turn
/// real), two moles (a press holds one down) and a catapult that throws the fish at the lens. The player
/// fires a blue hold weapon; it is healed when its hit points run out. A finger drags across the field
/// at the start.
class SpecialEnemiesScene : public eng::Clones<SpecialEnemiesScene, eng::Node3D>,
                            public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/special_enemies";

    eng::Weak<eng::Label> status;  ///< hit points and what is on the field

    int toucans_sent = 0;    ///< crossing toucans sent
    int catapults_sent = 0;  ///< catapults sent
    int statues_turned = 0;  ///< statues key T turned real
    int challenges = 0;      ///< challenges started

    /// Starts the challenge toucan's challenge.
    void start_challenge();
    /// Turns one of the random statues on screen real.
    void turn_on_statue();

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
    eng::Coro<> send_toucans();
    eng::Coro<> send_catapults();
    eng::Coro<> drag_script();

    eng::Weak<eng::Node3D> _elements;
};

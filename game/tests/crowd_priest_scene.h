#pragma once

#include <memory>
#include <string_view>

#include "engine/events/input_event.h"
#include "engine/scene/node_3d.h"
#include "engine/text/translation.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"
#include "game/systems/pooling/current_level_provider.h"

/// A scene of the crowd and the priest, its own current level: eight crowd characters of the three kinds
/// wander a square and chatter, running off when a finger (the mouse) lets them go, and key K kills one;
/// the priest loops a basic talk, with buttons for a main talk (in which two of the crowd answer), for
/// disabling and enabling its talk and for turning it fanatic.
class CrowdPriestScene : public eng::Clones<CrowdPriestScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/crowd_priest";
    /// The priest's looping talk and its main talk.
    static constexpr std::string_view BASIC_TALK = "crowd_priest_basic";
    static constexpr std::string_view MAIN_TALK = "crowd_priest_main";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    /// The priest.
    eng::Weak<HUBNpc> priest;

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

    /// Kills the first crowd character still alive.
    void kill_one();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void add_buttons();

    std::shared_ptr<eng::Translation> _texts;
    eng::Weak<eng::Node3D> _elements;
};

#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/pooling/current_level_provider.h"

/// A scene to play the fingers in, and its own current level for the pool: ground with a "water" and a
/// "cloud" slab, a three-level hold weapon whose shots take a colour per level, a tap weapon, a button, a
/// box that hurts fingers, and a text with the hit points, the hold potential, the tap bar, the touches and
/// the terrain under each finger. A scripted tap and hold play at start.
class PlayerFingersScene : public eng::Clones<PlayerFingersScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/player_fingers";

    eng::Weak<eng::Label> status;  ///< the text of the player's state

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

private:
    eng::Coro<> play_script();

    eng::Weak<eng::Node3D> _elements;
};

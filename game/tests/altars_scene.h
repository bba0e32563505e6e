#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/pooling/current_level_provider.h"

/// A scene of powerup altars, and its own current level for the pool: three linked standing altars with
/// hold-weapon buttons, rows of walking altars crossing the road with upgrade buttons, a carousel of four
/// carried altars turning at 45° a second, and a sign. A label names the equipped weapons; a scripted hold
/// takes the middle standing altar's weapon at start.
class AltarsScene : public eng::Clones<AltarsScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/altars";

    eng::Weak<eng::Label> status;  ///< the equipped weapons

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
    eng::Coro<> send_rows();
    void add_shop_altars();

    eng::Weak<eng::Node3D> _elements;
};

#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/level/level_info.h"
#include "game/systems/pooling/current_level_provider.h"

class LevelShopStagePiece;

/// A scene of the in-level shop, and its own current level: the shop piece on the road under a test
/// description (a free hold weapon to start, a row of three priced upgrades of which one may be bought and
/// two priced tap weapons; the priced ones carry price tags), the player, a coin label and a "+500 coins"
/// button. R opens the next shop on a new piece; A starts an arcade run, whose shops after the first ask for
/// sacrifices.
class ShopScene : public eng::Clones<ShopScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/shop";

    eng::Weak<eng::Label> coins;  ///< the slot's coins
    eng::Weak<eng::Label> state;  ///< what the shop does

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
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> open_first_shop();
    void open_shop();

    std::shared_ptr<LevelInfo> _level;
    std::shared_ptr<LevelInfo> _previous_level;
    eng::Weak<LevelShopStagePiece> _piece;
    eng::Weak<eng::Node3D> _elements;
};

#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// A scene of the menus at work: a pause button opens the pause menu on General, which holds a slider, an
/// option row and a toggle kept in a test document; its buttons open a simple, an advanced and a colour
/// prompt, a toggle switches high contrast (and so the menu's theme), and N adds a section with a tab of
/// its own. Pointing at a widget speaks it.
class MenusScene : public eng::Clones<MenusScene, eng::Node> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/menus";
    /// The test document the rows store their values in.
    static constexpr const char* DOCUMENT = "menus_test";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> build_rows();
    void add_section();

    int _added_sections = 0;
};

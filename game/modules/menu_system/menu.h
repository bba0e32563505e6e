#pragma once

#include <string_view>

#include "engine/scene/scene_tree.h"
#include "game/modules/menu_system/menu_aggregator.h"

/// The pause menu, the game's one menu: a global singleton whose root section every owner of a setting or
/// of a level action reaches by path. It is hidden from start-up until something shows it, and it keeps
/// working while the tree is paused.
class Menu {
public:
    /// The scene of the pause menu.
    static constexpr std::string_view SCENE_PATH = "res://modules/menu_system/pause_menu";

    /// Adds the pause menu to the tree's global singletons, hidden, and makes it the one `get` answers.
    static MenuAggregator* add_to(eng::SceneTree& tree);
    /// The pause menu's root section, or null before it is added and after it is freed.
    static MenuAggregator* get();
};

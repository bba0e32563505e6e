#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/menu_system/menu_aggregator.h"

/// The pause menu, the game's one menu: a global singleton whose root section every owner of a setting or
/// of a level action reaches by path. It is hidden from start-up until something shows it, and it keeps
/// working while the tree is paused.
class Menu {
public:
    /// The scene of the pause menu.
    static constexpr std::string_view SCENE_PATH = "res://modules/menu_system/pause_menu";

    /// The pause menu's root section, from when it is added until it is freed.
    static eng::Instance<MenuAggregator> instance;

    /// Adds the pause menu to the tree's global singletons, hidden, and makes it the `instance`.
    static MenuAggregator* add_to(eng::SceneTree& tree);
};

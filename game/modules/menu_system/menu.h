#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/menu_system/pause_menu.h"

/// The game's one pause menu: a global singleton, on a canvas layer above the levels and the heads-up
/// display and below prompts, whose root section every owner of a setting or of a level action reaches by
/// path. It is hidden from start-up until the first level transition ends, and it keeps working while the
/// tree is paused.
class Menu {
public:
    /// The scene of the pause menu.
    static constexpr std::string_view SCENE_PATH = "res://modules/menu_system/pause_menu";
    /// The canvas layer of the pause menu.
    static constexpr int LAYER = 110;

    /// The pause menu, from when it is added until it is freed.
    static eng::Instance<PauseMenu> instance;

    /// Adds the pause menu to the tree's global singletons, hidden, and makes it the `instance`.
    static PauseMenu* add_to(eng::SceneTree& tree);
};

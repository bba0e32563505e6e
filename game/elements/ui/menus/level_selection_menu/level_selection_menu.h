#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"

namespace eng {
class Button;
}  // namespace eng
class LevelInfo;
class LevelSet;

/// The developer level list: one panel per level description, whose header button starts the level and,
/// for a level set, a check button that folds out the set's sub-levels (a nested set as a nested block),
/// each a button that starts the set at that sub-level. Starting goes through the level manager like any
/// other level change.
///
/// The list is built again from `levels` every time it enters the tree. A description whose resource is
/// neither a level set nor a scene, and a set met again inside itself, show a disabled "Problem in "
/// button. Its buttons let pointer events pass on, so a surrounding scroll area still scrolls.
class LevelSelectionMenu : public eng::Clones<LevelSelectionMenu, eng::Control> {
public:
    /// The list's scene, which the developer manager shows with "Debug UI".
    static constexpr std::string_view SCENE_PATH =
        "res://elements/ui/menus/level_selection_menu/level_selection_menu";
    /// The descriptions its scene lists, in order.
    static constexpr std::array<std::string_view, 7> LEVEL_INFOS{
        "res://elements/levels/lvl_info_load",  "res://elements/levels/lvl_info_hub",
        "res://elements/levels/lvl_info_1",     "res://elements/levels/lvl_info_2",
        "res://elements/levels/lvl_info_3",     "res://elements/levels/lvl_info_4",
        "res://elements/levels/lvl_info_arcade"};
    /// Width of the bar beside a set's sub-levels.
    static constexpr float BAR_WIDTH = 20.0f;

    /// The levels listed, in order.
    std::vector<std::shared_ptr<LevelInfo>> levels;
    /// The path from the menu to the control that receives one panel per level (empty: the menu).
    std::string viewers_top_parent = "Scroll/Viewers";
    /// A level or sub-level was chosen.
    eng::Signal<> lvl_selected;

    /// Frees every panel and builds one for each level.
    void rebuild();
    /// The control that receives the panels.
    eng::Control* get_viewers_top_parent();
    /// The last part of a resource path after its final "/" (the whole path without one).
    static std::string file_name(std::string_view path);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    std::unique_ptr<eng::Control> _make_block(const std::shared_ptr<LevelSet>& set,
                                              const std::shared_ptr<LevelInfo>& info,
                                              std::string_view problem_path,
                                              std::vector<const LevelSet*>& enclosing);
    std::unique_ptr<eng::Button> _make_level_button(const std::string& text,
                                                    const std::shared_ptr<LevelInfo>& info,
                                                    std::shared_ptr<eng::PackedScene> scene);

    // The sets stay loaded while the list shows them: a level started from it is the very set whose
    // scenes its buttons name, even where those scenes are made in code.
    std::vector<std::shared_ptr<LevelSet>> _sets;
};

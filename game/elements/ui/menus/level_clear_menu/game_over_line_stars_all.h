#pragma once

#include <string_view>
#include <vector>

#include "game/elements/ui/menus/game_over_menu/game_over_line.h"
#include "game/elements/ui/menus/level_clear_menu/game_over_line_star_all_group.h"
#include "game/systems/game/level_end_menu.h"

/// The line of the level's stars: its star groups, its direct children, are filled in order and shown one
/// after another once the line is on.
class GameOverLineStarsAll : public eng::Clones<GameOverLineStarsAll, GameOverLine>,
                             public LevelEndMenu::StarsLine {
public:
    /// The stars line of the level-clear menu.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/ui/menus/level_clear_menu/game_over_line_stars_all";

    std::vector<eng::Weak<GameOverLineStarAllGroup>> groups;  ///< the stars, in order
    int _current_star = 0;                                    ///< the next group to fill

    /// Fills the next star group with the target's score text and the star's state; a star beyond the
    /// groups is one error and changes nothing.
    void add_star(int target_score, bool is_unlocked, bool is_new) override;
    // See GameOverLine::line_show
    eng::Coro<> line_show() override;
    /// Plays every star group at skipping speed, then counts the line as shown.
    void skip() override;
};
